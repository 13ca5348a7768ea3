#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where a text reader's bytes come from and where a text writer's bytes go:
// a file (rtl/FileBytes.h) or a block of memory (below).
namespace rtl {

class ByteSource {
public:
    virtual ~ByteSource() = default;

    // The next bytes, valid until the next call; empty at the end of the
    // input, and from then on. Errors are EInOutError.
    virtual std::string_view Next() = 0;
};

class ByteSink {
public:
    virtual ~ByteSink() = default;

    virtual void Write(std::string_view bytes) = 0;
    // Everything written is in place once Close returns.
    virtual void Close() = 0;
};

// A block of memory that stays the caller's, handed out in pieces of at most
// `piece` bytes, so that a reader meets the joins it meets in a file.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes, std::size_t piece = std::string_view::npos)
        : rest_(bytes), piece_(piece == 0 ? 1 : piece)
    {
    }

    std::string_view Next() override
    {
        const std::string_view next = rest_.substr(0, piece_);
        rest_.remove_prefix(next.size());
        return next;
    }

private:
    std::string_view rest_;
    std::size_t piece_;
};

// Appends to a string that stays the caller's.
class MemorySink : public ByteSink {
public:
    explicit MemorySink(std::string& bytes) : bytes_(bytes) {}

    void Write(std::string_view bytes) override { bytes_ += bytes; }
    void Close() override {}

private:
    std::string& bytes_;
};

} // namespace rtl
