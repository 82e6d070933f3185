/*
 * Logs the exception being handled, which it throws again to learn its type.
 */
#include "engine/core/Guarded.h"

#include "platform/Log.h"

#include <exception>

namespace tess {

void reportException(std::string_view where) noexcept {
    try {
        // Needs a catch block around the call: with no exception being handled, this ends the
        // program.
        throw;
    } catch (const std::exception& exception) {
        log::problem("Exception in {}: {}", where, exception.what());
    } catch (...) {
        log::problem("Unknown exception in {}", where);
    }
}

} // namespace tess
