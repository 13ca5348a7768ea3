#include "rtl/FileBytes.h"

#include "rtl/Convert.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtl {

namespace {

namespace fs = std::filesystem;

// Linux's own limit on links followed in one name.
constexpr int MaxLinks = 40;
// Room for the temporary file's additions within the system's 255 bytes.
constexpr std::size_t TempBaseLength = 200;

// The folder a name stands in; "." for a bare name.
fs::path FolderOf(const fs::path& name)
{
    return name.parent_path().empty() ? fs::path(".") : name.parent_path();
}

bool FolderExists(const fs::path& name)
{
    struct stat st;
    return ::stat(FolderOf(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void CloseQuietly(int fd) noexcept
{
    if (fd >= 0)
        ::close(fd);
}

// "File access denied", with a line below it that says why.
EInOutError NoRegularFile(const fs::path& name)
{
    EInOutError error = RuntimeError(FileAccessDenied);
    error.Details = "„" + name.string() + "“ ist keine gewöhnliche Datei.";
    return error;
}

// Opened without waiting for a pipe's other end, then switched back to
// waiting, as the reads and writes expect.
void Block(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

// The name with every symbolic link on its end followed; exists tells
// whether something stands there, st what.
fs::path FollowLinks(const fs::path& name, struct stat& st, bool& exists)
{
    fs::path path = name;
    for (int links = 0;; ++links) {
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT)
                throw InOutError(errno, path);
            exists = false;
            return path;
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            return path;
        }
        if (links == MaxLinks)
            throw InOutError(ELOOP, name);
        std::error_code ec;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec)
            throw InOutError(ec.value(), path);
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
}

// A new file beside target that no one else uses. O_EXCL makes the name
// ours; the pid and a counter only make a clash unlikely.
int CreateTemp(const fs::path& target, mode_t mode, fs::path& temp)
{
    static unsigned counter = 0;
    const std::string base = target.filename().string().substr(0, TempBaseLength);
    for (int attempt = 0;; ++attempt) {
        temp = target.parent_path()
               / ("." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0)
            return fd;
        const int error = errno;
        if (error != EEXIST || attempt == 100) {
            temp.clear();
            // A folder such as /proc exists and yet takes no new file: no
            // part of the path is missing.
            if (error == ENOENT && FolderExists(target)) {
                EInOutError denied = RuntimeError(FileAccessDenied);
                denied.SystemError = ENOENT;
                throw denied;
            }
            throw InOutError(error, target);
        }
    }
}

// So that the new name, too, survives a crash. Not every file system can.
void SyncFolder(const fs::path& target) noexcept
{
    const int fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

EInOutError RuntimeError(int code)
{
    switch (code) {
    case FileNotFound:
        return {"File not found", code};
    case InvalidFilename:
        return {"Invalid filename", code};
    case TooManyOpenFiles:
        return {"Too many open files", code};
    case FileAccessDenied:
        return {"File access denied", code};
    case DiskFull:
        return {"Disk full", code};
    case InvalidNumericInput:
        return {"Invalid numeric input", code};
    default:
        return {"I/O error " + IntToStr(code), code};
    }
}

EInOutError InOutError(int systemError, const fs::path& name)
{
    const auto mit = [systemError](EInOutError e) {
        e.SystemError = systemError;
        return e;
    };
    switch (systemError) {
    case ENOENT:
        return mit(RuntimeError(FolderExists(name) ? FileNotFound : InvalidFilename));
    case ENOTDIR:
    case ENAMETOOLONG:
        return mit(RuntimeError(InvalidFilename));
    case EMFILE:
    case ENFILE:
        return mit(RuntimeError(TooManyOpenFiles));
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return mit(RuntimeError(FileAccessDenied));
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return mit(RuntimeError(DiskFull));
    default:
        return {"I/O error " + IntToStr(systemError), systemError, systemError};
    }
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

// FileSource

FileSource::FileSource(const fs::path& name) : name_(name)
{
    if (name.empty())
        throw RuntimeError(InvalidFilename);
    // Without O_NONBLOCK a pipe would hold the open until someone writes.
    fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) {
        const int error = errno;
        // A socket, or a device without its driver, cannot even be opened.
        struct stat st;
        if ((error == ENXIO || error == ENODEV) && ::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            throw NoRegularFile(name);
        throw InOutError(error, name);
    }
    struct stat st;
    if (::fstat(fd_, &st) != 0) {
        const int error = errno;
        CloseQuietly(fd_);
        throw InOutError(error, name);
    }
    // A folder, a pipe or a device such as /dev/zero never ends as a graph
    // file does; Linux even lets a folder be opened like a file.
    if (!S_ISREG(st.st_mode)) {
        CloseQuietly(fd_);
        throw NoRegularFile(name);
    }
    Block(fd_);
}

FileSource::~FileSource()
{
    CloseQuietly(fd_);
}

std::string_view FileSource::Next()
{
    while (!ended_) {
        const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
        if (n > 0)
            return {buffer_, static_cast<std::size_t>(n)};
        if (n == 0)
            ended_ = true;
        else if (errno != EINTR)
            throw InOutError(errno, name_);
    }
    return {};
}

// FileSink

FileSink::FileSink(const fs::path& name)
{
    if (name.empty())
        throw RuntimeError(InvalidFilename);
    struct stat st;
    bool exists = false;
    // A device or a pipe is asked for by the name itself: /dev/stdout's link
    // names a pipe by no path that could be followed.
    if (::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        target_ = name;
        exists = true;
    } else {
        target_ = FollowLinks(name, st, exists);
    }
    if (exists && S_ISDIR(st.st_mode))
        throw InOutError(EISDIR, target_);
    if (exists && !S_ISREG(st.st_mode)) {
        // A device or a pipe cannot be replaced; it takes the bytes itself.
        // A pipe that no one reads would hold the open forever.
        fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0 && errno == ENXIO)
            throw NoRegularFile(name);
        if (fd_ < 0)
            throw InOutError(errno, target_);
        Block(fd_);
        return;
    }
    if (!exists && target_.filename().empty())
        throw RuntimeError(InvalidFilename);
    if (exists) {
        // Replacing a file asks only its folder; the file's own permission
        // is asked here, so that a read-only file stays refused.
        const int probe = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (probe < 0)
            throw InOutError(errno, target_);
        CloseQuietly(probe);
    }
    // A new file gets the usual permissions through the umask; the copy of an
    // existing one stays private until it has that file's permissions.
    fd_ = CreateTemp(target_, exists ? 0600 : 0666, temp_);
    if (exists) {
        // Only root may give a file away; for anyone else the copy stays theirs.
        [[maybe_unused]] const int owned = ::fchown(fd_, st.st_uid, st.st_gid);
        if (::fchmod(fd_, st.st_mode & 07777) != 0) {
            const int error = errno;
            Discard();
            throw InOutError(error, target_);
        }
    }
}

FileSink::~FileSink()
{
    Discard();
}

void FileSink::Discard() noexcept
{
    CloseQuietly(fd_);
    fd_ = -1;
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

void FileSink::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        if (size_ == sizeof buffer_)
            Flush();
        const std::size_t n = std::min(bytes.size(), sizeof buffer_ - size_);
        std::memcpy(buffer_ + size_, bytes.data(), n);
        size_ += n;
        bytes.remove_prefix(n);
    }
}

void FileSink::Flush()
{
    // After a failure the sink has given up its file.
    if (fd_ < 0)
        throw InOutError(EBADF, target_);
    std::size_t done = 0;
    while (done < size_) {
        const ssize_t n = ::write(fd_, buffer_ + done, size_ - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            const int error = n < 0 ? errno : EIO;
            Discard();
            throw InOutError(error, target_);
        }
    }
    size_ = 0;
}

void FileSink::Close()
{
    Flush();
    int error = 0;
    if (!temp_.empty() && ::fsync(fd_) != 0 && errno != EINVAL)
        error = errno;
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd_) != 0 && errno != EINTR && error == 0)
        error = errno;
    fd_ = -1;
    if (error == 0 && !temp_.empty() && ::rename(temp_.c_str(), target_.c_str()) != 0)
        error = errno;
    if (error != 0) {
        Discard();
        throw InOutError(error, target_);
    }
    if (!temp_.empty()) {
        temp_.clear();
        SyncFolder(target_);
    }
}

} // namespace rtl
