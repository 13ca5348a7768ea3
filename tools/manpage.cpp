// Writes the manual page graphen(1), run by the build:
//   manpage de|en VERSION DATE EXAMPLES AUTHOR HOMEPAGE OUTPUT
// EXAMPLES is the folder of the example graphs, empty for none.

#include "ui/start/Manpage.h"

#include <fstream>
#include <iostream>
#include <string_view>

int main(int argc, char* argv[])
{
    if (argc != 8 || (std::string_view(argv[1]) != "de" && std::string_view(argv[1]) != "en")) {
        std::cerr << "usage: manpage de|en VERSION DATE EXAMPLES AUTHOR HOMEPAGE OUTPUT\n";
        return 2;
    }
    const Language language = std::string_view(argv[1]) == "de" ? Language::German : Language::English;
    const ManpageFacts facts{argv[2], argv[3], argv[4], argv[5], argv[6]};
    std::ofstream out(argv[7], std::ios::binary);
    out << Manpage(language, facts);
    out.close();
    if (!out) {
        std::cerr << "manpage: cannot write " << argv[7] << "\n";
        return 1;
    }
    return 0;
}
