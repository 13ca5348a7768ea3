/*
 * Turns whatever step throws into a CaughtError, or nothing on success; memory failure is caught
 * ahead of std::exception, its base, to get its own message.
 */
#include "ui/gemeinsam/CaughtError.h"

#include "graph/modell/Fehlertexte.h"
#include "rtl/Exceptions.h"

#include <exception>
#include <new>

std::optional<CaughtError> RunCaught(const std::function<void()>& step, const char* noMemory)
{
    try {
        step();
    } catch (const std::bad_alloc&) {
        return CaughtError{noMemory, {}, {}, false};
    } catch (const rtl::Exception& e) {
        // Only some exceptions carry a place in the lists; for others the cast gives null and
        // Stelle stays empty.
        const auto* stelle = dynamic_cast<const TListenstelle*>(&e);
        return CaughtError{e.Message, e.Details, stelle ? std::optional(*stelle) : std::nullopt};
    } catch (const std::exception& e) {
        return CaughtError{e.what()};
    } catch (...) {
        return CaughtError{UnbekannterFehler, {}, {}, false};
    }
    return std::nullopt;
}
