#include "rtl/Textdatei.h"

#include "rtl/Convert.h"

#include <cstring>

namespace rtl {

namespace {

constexpr char EndOfInput = 26;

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
