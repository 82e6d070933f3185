#pragma once

#include <string_view>

namespace tess {

/// Logs the exception being handled as a problem, saying where it came from.
void reportException(std::string_view where) noexcept;

/// Runs a callback. An exception that leaves it is logged and ends only that callback.
template <class Callback>
void guarded(std::string_view where, Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        reportException(where);
    }
}

} // namespace tess
