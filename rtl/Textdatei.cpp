#include "rtl/Textdatei.h"

#include "rtl/Convert.h"

#include <cstdint>
#include <cstring>

namespace rtl {

namespace {

constexpr char EndOfInput = 26;

// Eight bytes at once, as a word in any byte order.
constexpr std::uint64_t Every(unsigned char byte)
{
    return 0x0101010101010101ULL * byte;
}

// The high bit set in exactly the bytes of w that equal byte.
constexpr std::uint64_t Equal(std::uint64_t w, unsigned char byte)
{
    const std::uint64_t t = w ^ Every(byte);
    return ~(((t & Every(0x7F)) + Every(0x7F)) | t | Every(0x7F));
}

// Whether a byte of w is above 32: adding 95 sets the high bit of every
// such byte below 128, the others have it. A carry out of a byte can only
// come from one that is above 32 itself.
constexpr bool AnyAbove32(std::uint64_t w)
{
    return (((w + Every(127 - 32)) | w) & Every(0x80)) != 0;
}

} // namespace

bool LineCanCarry(char byte)
{
    return byte != '\n' && byte != '\r' && byte != EndOfInput;
}

// TextReader

TextReader::TextReader(ByteSource& source) : source_(source) {}

TextReader::TextReader(const std::filesystem::path& name)
    : file_(std::make_unique<FileSource>(name)), source_(*file_)
{
}

bool TextReader::Fill()
{
    while (!ended_) {
        bytes_ = source_.Next();
        pos_ = 0;
        if (!bytes_.empty())
            return true;
        ended_ = true;
    }
    return false;
}

int TextReader::Peek()
{
    if (ended_ || (pos_ == bytes_.size() && !Fill()))
        return End;
    const unsigned char c = static_cast<unsigned char>(bytes_[pos_]);
    if (c == EndOfInput) {
        ended_ = true;
        return End;
    }
    return c;
}

void TextReader::Take()
{
    if (bytes_[pos_] == '\n') {
        ++lineEnds_;
        inLine_ = false;
    } else {
        inLine_ = true;
    }
    ++pos_;
}

void TextReader::SkipBlanks()
{
    // Eight bytes at a time where it can, for a long run such as a file of
    // zero bytes; the bytes as Take would pass them one by one.
    while (!ended_ && (pos_ < bytes_.size() || Fill())) {
        const char* const from = bytes_.data() + pos_;
        const char* const end = bytes_.data() + bytes_.size();
        const char* p = from;
        std::int64_t lineEnds = 0;
        for (std::uint64_t w; end - p >= 8; p += 8) {
            std::memcpy(&w, p, sizeof w);
            if (AnyAbove32(w) || Equal(w, EndOfInput) != 0)
                break;
            // One bit at the bottom of each LF byte, summed up in the top byte.
            lineEnds += static_cast<std::int64_t>(((Equal(w, '\n') >> 7) * Every(1)) >> 56);
        }
        while (p < end && static_cast<unsigned char>(*p) <= 32 && *p != EndOfInput) {
            lineEnds += *p == '\n';
            ++p;
        }
        if (p > from) {
            lineEnds_ += lineEnds;
            inLine_ = p[-1] != '\n';
            pos_ += static_cast<std::size_t>(p - from);
        }
        if (p < end) {
            ended_ = *p == EndOfInput;
            return;
        }
    }
}

std::int32_t TextReader::ReadInteger()
{
    SkipBlanks();
    int c = Peek();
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
        throw RuntimeError(InvalidNumericInput);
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
    // Whole pieces at a time: a line of any length passes quickly and is
    // never held.
    while (!ended_ && (pos_ < bytes_.size() || Fill())) {
        const char* from = bytes_.data() + pos_;
        const std::size_t rest = bytes_.size() - pos_;
        const char* lf = static_cast<const char*>(std::memchr(from, '\n', rest));
        const std::size_t text = lf ? static_cast<std::size_t>(lf - from) : rest;
        if (const void* eof = std::memchr(from, EndOfInput, text)) {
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
        pos_ = bytes_.size();
    }
}

// TextWriter

TextWriter::TextWriter(ByteSink& sink) : sink_(sink) {}

TextWriter::TextWriter(const std::filesystem::path& name)
    : file_(std::make_unique<FileSink>(name)), sink_(*file_)
{
}

void TextWriter::WriteLine(std::string_view line)
{
    sink_.Write(line);
    sink_.Write("\r\n");
}

void TextWriter::Close()
{
    sink_.Close();
}

} // namespace rtl
