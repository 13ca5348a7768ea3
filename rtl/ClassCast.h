#pragma once

#include "rtl/Exceptions.h"

namespace rtl {

// A cast that verifies the class: null stays null, an object of another class
// raises EInvalidCast.
template <class To, class From>
To* As(From* object)
{
    if (object == nullptr)
        return nullptr;
    if (auto* result = dynamic_cast<To*>(object))
        return result;
    throw EInvalidCast();
}

} // namespace rtl
