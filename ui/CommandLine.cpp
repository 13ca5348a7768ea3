#include "ui/CommandLine.h"

namespace {

constexpr std::string_view Usage = "Aufruf: graphen [DATEI]\n";

constexpr std::string_view Help =
    "\n"
    "Graphen wendet Algorithmen der Graphentheorie auf einen kleinen Graphen an,\n"
    "der als Liste der Knoten und Liste der Kanten eingegeben wird.\n"
    "\n"
    "  DATEI          öffnet diese Graphdatei beim Start wie „Öffnen...“\n"
    "  -h, --help     zeigt diesen Text und beendet das Programm\n"
    "      --version  zeigt die Version und beendet das Programm\n"
    "  --             alles Folgende ist ein Dateiname, auch wenn es mit „-“ beginnt\n";

StartRequest Refused(const std::string& reason)
{
    StartRequest request;
    request.exitCode = 2;
    request.err = "graphen: " + reason + "\n" + std::string(Usage) + "Mehr dazu mit „graphen --help“.\n";
    return request;
}

} // namespace

StartRequest ReadCommandLine(const std::vector<std::string_view>& args, std::string_view version)
{
    std::vector<std::string_view> files;
    bool optionsEnd = false;
    for (const std::string_view arg : args) {
        // A lone "-" is a name like any other.
        if (optionsEnd || arg.size() < 2 || arg.front() != '-') {
            files.push_back(arg);
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "-h" || arg == "--help") {
            StartRequest request;
            request.exitCode = 0;
            request.out = std::string(Usage) + std::string(Help);
            return request;
        } else if (arg == "--version") {
            StartRequest request;
            request.exitCode = 0;
            request.out = "graphen " + std::string(version) + "\n";
            return request;
        } else {
            return Refused("unbekannte Option „" + std::string(arg) + "“");
        }
    }
    if (files.size() > 1)
        return Refused("es lässt sich nur eine Datei öffnen, angegeben sind " + std::to_string(files.size()) + ".");
    StartRequest request;
    if (!files.empty())
        request.fileName = std::string(files.front());
    return request;
}
