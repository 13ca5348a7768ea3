/*
 * Gives a test a private folder on disk and moves whole files in and out as byte strings. The
 * folder lives exactly as long as the TempFolder object, so paths made with its operator/ lead
 * nowhere once it is destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// A folder of its own for each test under the system's temporary folder,
// removed with all it holds, also where a test took permissions away.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "graphen-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, which afterwards holds
        // the real name.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempFolder()
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        // An entry is visited before the iterator descends into it, so a locked folder is opened
        // up just in time. Links are skipped because permissions would follow them to their
        // target.
        for (const auto& entry : fs::recursive_directory_iterator(path_, ec))
            if (!entry.is_symlink(ec) && entry.is_directory(ec))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error.
    return {std::istreambuf_iterator<char>(in), {}};
}
