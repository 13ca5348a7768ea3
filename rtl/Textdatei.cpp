#include "rtl/Textdatei.h"

#include "rtl/Convert.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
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

// One of the runtime's own errors.
EInOutError Error(int code)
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

bool FolderExists(const fs::path& name)
{
    fs::path folder = name.parent_path();
    if (folder.empty())
        folder = ".";
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void CloseQuietly(int fd) noexcept
{
    if (fd >= 0)
        ::close(fd);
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
            throw InOutError(error, target);
        }
    }
}

// So that the new name, too, survives a crash. Not every file system can.
void SyncFolder(const fs::path& target) noexcept
{
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

EInOutError InOutError(int systemError, const fs::path& name)
{
    switch (systemError) {
    case ENOENT:
        return Error(FolderExists(name) ? FileNotFound : InvalidFilename);
    case ENOTDIR:
    case ENAMETOOLONG:
        return Error(InvalidFilename);
    case EMFILE:
    case ENFILE:
        return Error(TooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return Error(FileAccessDenied);
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return Error(DiskFull);
    default:
        return {"I/O error " + IntToStr(systemError), systemError};
    }
}

// TextReader

TextReader::TextReader(const fs::path& name) : name_(name)
{
    if (name.empty())
        throw Error(InvalidFilename);
    fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0)
        throw InOutError(errno, name);
    // Linux lets a folder be opened like a file; the runtime refuses it.
    struct stat st;
    const int error = ::fstat(fd_, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (error != 0) {
        CloseQuietly(fd_);
        throw InOutError(error, name);
    }
}

TextReader::~TextReader()
{
    CloseQuietly(fd_);
}

bool TextReader::Fill()
{
    while (!ended_) {
        const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
        if (n > 0) {
            pos_ = 0;
            size_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0)
            ended_ = true;
        else if (errno != EINTR)
            throw InOutError(errno, name_);
    }
    return false;
}

int TextReader::Peek()
{
    if (ended_ || (pos_ == size_ && !Fill()))
        return End;
    const unsigned char c = static_cast<unsigned char>(buffer_[pos_]);
    if (c == 26) {
        ended_ = true;
        return End;
    }
    return c;
}

void TextReader::Take()
{
    if (buffer_[pos_] == '\n') {
        ++lineEnds_;
        inLine_ = false;
    } else {
        inLine_ = true;
    }
    ++pos_;
}

std::int32_t TextReader::ReadInteger()
{
    int c = Peek();
    while (c != End && c <= 32) {
        Take();
        c = Peek();
    }
    if (c == End)
        return 0;
    char run[32];
    std::size_t length = 0;
    while (length < sizeof run && c != End && c > 32) {
        run[length++] = static_cast<char>(c);
        Take();
        c = Peek();
    }
    try {
        return StrToInt(std::string_view(run, length));
    } catch (const EConvertError&) {
        throw Error(InvalidNumericInput);
    }
}

bool TextReader::ReadLine(std::string& line, std::size_t maxLength)
{
    line.clear();
    int c = Peek();
    if (c == End)
        return false;
    while (c != End && c != '\n') {
        if (line.size() == maxLength) {
            SkipLine();
            return true;
        }
        Take();
        if (c != '\r')
            line.push_back(static_cast<char>(c));
        c = Peek();
    }
    if (c == '\n')
        Take();
    return true;
}

void TextReader::SkipLine()
{
    // Whole buffers at a time: a line of any length passes quickly and is
    // never held.
    while (!ended_ && (pos_ < size_ || Fill())) {
        const char* from = buffer_ + pos_;
        const std::size_t rest = size_ - pos_;
        const char* lf = static_cast<const char*>(std::memchr(from, '\n', rest));
        const std::size_t text = lf ? static_cast<std::size_t>(lf - from) : rest;
        if (const void* eof = std::memchr(from, 26, text)) {
            const std::size_t before = static_cast<std::size_t>(static_cast<const char*>(eof) - from);
            inLine_ = inLine_ || before > 0;
            pos_ += before;
            ended_ = true;
            return;
        }
        if (lf) {
            pos_ += text + 1;
            ++lineEnds_;
            inLine_ = false;
            return;
        }
        inLine_ = inLine_ || text > 0;
        pos_ = size_;
    }
}

// TextWriter

TextWriter::TextWriter(const fs::path& name)
{
    if (name.empty())
        throw Error(InvalidFilename);
    struct stat st;
    bool exists = false;
    target_ = FollowLinks(name, st, exists);
    if (exists && S_ISDIR(st.st_mode))
        throw InOutError(EISDIR, target_);
    if (exists && !S_ISREG(st.st_mode)) {
        // A device or a pipe cannot be replaced; it takes the lines itself.
        fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0)
            throw InOutError(errno, target_);
        return;
    }
    if (!exists && target_.filename().empty())
        throw Error(InvalidFilename);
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

TextWriter::~TextWriter()
{
    Discard();
}

void TextWriter::Discard() noexcept
{
    CloseQuietly(fd_);
    fd_ = -1;
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

void TextWriter::WriteLine(std::string_view line)
{
    Write(line);
    Write("\r\n");
}

void TextWriter::Write(std::string_view bytes)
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

void TextWriter::Flush()
{
    // After a failure the writer has given up its file.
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

void TextWriter::Close()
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
