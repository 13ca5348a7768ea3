// Runs every fuzz target's check over its seeds and over the inputs that
// once found a fault, as an ordinary test: replay FUZZ_FOLDER.
#include "Checks.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Inputs(const fs::path& folder)
{
    std::vector<fs::path> inputs;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FUZZ_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path fuzz = argv[1];
    int failed = 0;
    for (const FuzzTarget& target : FuzzTargets) {
        int count = 0;
        for (const char* kind : {"seeds", "corpus"}) {
            for (const fs::path& input : Inputs(fuzz / kind / target.name)) {
                // Named before it runs: a failing check stops the process.
                std::fprintf(stderr, "Running: %s\n", input.c_str());
                std::ifstream in(input, std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(in), {}};
                target.check(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
                ++count;
            }
        }
        std::printf("%-14s %4d inputs passed\n", target.name, count);
        if (count == 0) {
            std::printf("%-14s has no seeds in %s\n", target.name, (fuzz / "seeds" / target.name).c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
