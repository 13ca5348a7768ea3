#pragma once

#include "rtl/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Text files of 8-bit bytes, read and written as they are. Every failure is
// an EInOutError whose ErrorCode follows the runtime's numbering:
//   2 "File not found"      the file does not exist, its folder does
//   3 "Invalid filename"    a folder on the path is missing or is no folder,
//                           or the name is empty or too long
//   4 "Too many open files"
//   5 "File access denied"  no permission, a read-only file system, a folder
//                           given as the file name
//   101 "Disk full"         no space left, the file size limit, the quota
//   106 "Invalid numeric input"
// Any other system error e gives "I/O error e" with ErrorCode e, its errno,
// which may equal one of the codes above.
namespace rtl {

inline constexpr int FileNotFound = 2;
inline constexpr int InvalidFilename = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int FileAccessDenied = 5;
inline constexpr int DiskFull = 101;
inline constexpr int InvalidNumericInput = 106;

// The error for a failed system call on the named file. ENOENT is told
// apart by looking whether the file's folder exists.
EInOutError InOutError(int systemError, const std::filesystem::path& name);

// Reads an existing file from its start. A line ends at LF or at the end of
// the input; a CR is never part of a line's text; a byte 26 ends the input
// as the end of the file does. Lines may be of any length: only as much of
// a line is held as the caller asks for. Closed when destroyed.
class TextReader {
public:
    explicit TextReader(const std::filesystem::path& name);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // An integer, read the runtime's way: bytes of code 32 or below are
    // skipped, across line ends; at the end of the input the number is 0;
    // otherwise the run of bytes up to the next one of code 32 or below, at
    // most 32 of them, is converted like StrToInt, else "Invalid numeric
    // input". The byte after the run is not consumed.
    std::int32_t ReadInteger();

    // The next line without its line end, cut after maxLength bytes; the
    // rest of the line is passed over unread. False, with an empty line, at
    // the end of the input.
    bool ReadLine(std::string& line, std::size_t maxLength = std::string::npos);

    // Passes over the rest of the current line and its line end.
    void SkipLine();

    // The lines met so far: those passed, and the current one once any of
    // its bytes was read. At the end of the input, the lines of the file.
    std::int64_t LineCount() const { return lineEnds_ + (inLine_ ? 1 : 0); }

private:
    static constexpr int End = -1;

    int Peek();
    void Take();
    bool Fill();

    std::filesystem::path name_;
    int fd_ = -1;
    bool ended_ = false;
    bool inLine_ = false;
    std::int64_t lineEnds_ = 0;
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
    char buffer_[8192];
};

// Writes a file so that it never stands half written: the lines go to a new
// file in the same folder, which takes the name's place only in Close, after
// everything is written and flushed to the disk. Until then, and when an
// error ends the writing, a file of that name stays exactly as it was and
// the new file is removed. An existing file is replaced without a question
// and keeps its permissions; a new one gets 0666 less the umask. A symbolic
// link is followed, so the file it names is replaced and the link stays.
// A name that is no regular file, such as a device, is written in place.
class TextWriter {
public:
    explicit TextWriter(const std::filesystem::path& name);
    // Without Close the name keeps what it held before.
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // The bytes of the line, then CR LF.
    void WriteLine(std::string_view line);

    // Writes what is buffered, flushes it to the disk and puts the file in
    // place of the name.
    void Close();

private:
    void Write(std::string_view bytes);
    void Flush();
    void Discard() noexcept;

    std::filesystem::path target_;
    std::filesystem::path temp_; // empty when written in place
    int fd_ = -1;
    std::size_t size_ = 0;
    char buffer_[4096];
};

} // namespace rtl
