#pragma once

#include "rtl/Bytes.h"
#include "rtl/Exceptions.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

// Bytes read from and written to files. Every failure is an EInOutError
// whose ErrorCode follows the runtime's numbering:
//   2 "File not found"      the file does not exist, its folder does
//   3 "Invalid filename"    a folder on the path is missing or is no folder,
//                           or the name is empty or too long
//   4 "Too many open files"
//   5 "File access denied"  no permission, a read-only file system, a folder
//                           or anything else that is no regular file given
//                           as the name of a file to read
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

// One of the runtime's own errors, by its code.
EInOutError RuntimeError(int code);

// The error for a failed system call on the named file. ENOENT is told
// apart by looking whether the file's folder exists.
EInOutError InOutError(int systemError, const std::filesystem::path& name);

// So that a write beyond the file size limit fails with EFBIG, reported as
// "Disk full", instead of the signal ending the program in mid-write.
// Called once at the start of the program.
void IgnoreFileSizeSignal();

// An existing regular file, read from its start. Anything else, such as a
// folder, a pipe, a device or a socket, is refused without waiting for it
// and without reading from it. Closed when destroyed.
class FileSource : public ByteSource {
public:
    explicit FileSource(const std::filesystem::path& name);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::string_view Next() override;

private:
    std::filesystem::path name_;
    int fd_ = -1;
    bool ended_ = false;
    char buffer_[8192];
};

// Writes a file so that it never stands half written: the bytes go to a new
// file in the same folder, which takes the name's place only in Close, after
// everything is written and flushed to the disk. Until then, and when an
// error ends the writing, a file of that name stays exactly as it was and
// the new file is removed. An existing file is replaced without a question
// and keeps its permissions; a new one gets 0666 less the umask. A symbolic
// link is followed, so the file it names is replaced and the link stays.
// A name that is no regular file, such as a device, is written in place; a
// pipe that no one reads is refused rather than waited for.
class FileSink : public ByteSink {
public:
    explicit FileSink(const std::filesystem::path& name);
    // Without Close the name keeps what it held before.
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    void Write(std::string_view bytes) override;
    // Writes what is buffered, flushes it to the disk and puts the file in
    // place of the name.
    void Close() override;

private:
    void Flush();
    void Discard() noexcept;

    std::filesystem::path target_;
    std::filesystem::path temp_; // empty when written in place
    int fd_ = -1;
    std::size_t size_ = 0;
    char buffer_[4096];
};

} // namespace rtl
