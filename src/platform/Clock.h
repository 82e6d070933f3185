#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace tess {

/// What a calendar and a clock on the player's wall show. It has no time zone.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Reads "2026-03-04 05:06:07"; nothing for any other form or an impossible date.
std::optional<LocalTime> parseLocalTime(std::string_view text);

/// The device's date and time. A virtual clock stands still except when it is advanced, and lies in UTC.
class Clock {
public:
    /// The real clock, or a virtual one that starts at the given time.
    explicit Clock(std::optional<LocalTime> virtualStart = {});

    bool isVirtual() const { return virtualStart_.has_value(); }

    /// May jump either way, as when the player sets the clock or travels.
    LocalTime now() const;
    std::chrono::sys_time<std::chrono::milliseconds> utcNow() const;

    /// Never jumps, and runs on while the game is paused.
    double secondsSinceStart() const;

    /// Lets time pass on a virtual clock; a real one needs no help.
    void advance(double seconds);
    /// Sets the date and time forward or back, leaving secondsSinceStart() alone.
    void shift(double seconds);

private:
    std::optional<LocalTime> virtualStart_;
    std::chrono::steady_clock::time_point realStart_ = std::chrono::steady_clock::now();
    double virtualSeconds_ = 0;
    double shiftSeconds_ = 0;
};

} // namespace tess
