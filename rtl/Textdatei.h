#pragma once

#include "rtl/Bytes.h"
#include "rtl/FileBytes.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Text of 8-bit bytes in lines, read and written as they are, from and to a
// file or a block of memory.
namespace rtl {

// A line ends at LF, a CR is never part of its text, and a byte 26 ends the
// input: these three bytes cannot stand in a line that is to be read back.
bool LineCanCarry(char byte);

// Reads its source from the start. A line ends at LF or at the end of the
// input; a CR is never part of a line's text; a byte 26 ends the input as
// the end of the file does. Lines may be of any length: only as much of a
// line is held as the caller asks for.
class TextReader {
public:
    // The source stays the caller's and must outlive the reader.
    explicit TextReader(ByteSource& source);
    // Reads the named file (FileSource), closed when the reader is destroyed.
    explicit TextReader(const std::filesystem::path& name);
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
    // its bytes was read. At the end of the input, the lines of the input.
    std::int64_t LineCount() const { return lineEnds_ + (inLine_ ? 1 : 0); }

private:
    static constexpr int End = -1;

    int Peek();
    void Take();
    bool Fill();
    // Passes over bytes of code 32 or below, across line ends and pieces.
    void SkipBlanks();

    std::unique_ptr<ByteSource> file_; // only when reading a named file
    ByteSource& source_;
    std::string_view bytes_; // what the source handed out last
    std::size_t pos_ = 0;
    bool ended_ = false;
    bool inLine_ = false;
    std::int64_t lineEnds_ = 0;
};

// Writes lines, each followed by CR LF, to its sink.
class TextWriter {
public:
    // The sink stays the caller's and must outlive the writer.
    explicit TextWriter(ByteSink& sink);
    // Replaces the named file on Close, and only then (FileSink).
    explicit TextWriter(const std::filesystem::path& name);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // The bytes of the line, then CR LF.
    void WriteLine(std::string_view line);

    // Puts everything written in place.
    void Close();

private:
    std::unique_ptr<ByteSink> file_; // only when writing a named file
    ByteSink& sink_;
};

} // namespace rtl
