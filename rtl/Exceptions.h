#pragma once

#include <exception>
#include <string>

namespace rtl {

// Base of every error that ends a command with a message for the user.
// Messages are UTF-8; graph data inside them has been converted from the
// ANSI code page by whoever composed the message.
class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::string details = {})
        : Message(std::move(message)), Details(std::move(details))
    {
    }
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
    // Where the error is and what it means, in German, for a line below the
    // message; empty when the message says it all.
    std::string Details;
};

// A text that is no valid 32-bit integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A failure of file input or output; ErrorCode is the runtime's error number.
class EInOutError : public Exception {
public:
    EInOutError(std::string message, int errorCode, int systemError = 0)
        : Exception(std::move(message)), ErrorCode(errorCode), SystemError(systemError) {}

    int ErrorCode;
    // The system's own error number behind it (errno); 0 when it came from
    // no call of the system.
    int SystemError;
};

// A checked class cast met an object of another class.
class EInvalidCast : public Exception {
public:
    EInvalidCast() : Exception("Invalid class typecast") {}
};

} // namespace rtl
