/*
 * Tells the date and time of a real or a virtual clock, and reads such times from text. now() is
 * utcNow() plus the zone's offset, while elapsed seconds come from a separate count that shift()
 * does not touch.
 */
#include "platform/Clock.h"

#include <ctime>
#include <string>

namespace tess {
namespace {

using namespace std::chrono;

milliseconds toMilliseconds(double count) {
    return round<milliseconds>(duration<double>(count));
}

seconds zoneOffsetAt(sys_time<milliseconds> instant) {
    // The zone is read afresh, since a game left open for days may see it change.
    tzset();
    const std::time_t time = floor<seconds>(instant).time_since_epoch().count();
    std::tm fields{};
    localtime_r(&time, &fields);
    return seconds(fields.tm_gmtoff);
}

} // namespace

std::optional<LocalTime> parseLocalTime(std::string_view text) {
    const std::string terminated(text);
    std::tm fields{};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
    if (!rest || *rest != '\0')
        return std::nullopt;
    // strptime() counts years from 1900 and months from 0, so 2026-03-04 arrives as 126, 2 and 4.
    // It lets 30 February through, which ok() refuses.
    const year_month_day date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    if (!date.ok())
        return std::nullopt;
    return local_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
}

Clock::Clock(std::optional<LocalTime> virtualStart) : virtualStart_(virtualStart) {}

LocalTime Clock::now() const {
    // The offset is taken for this same instant, since it can differ between summer and winter.
    const auto utc = utcNow();
    return LocalTime(utc.time_since_epoch()) + (isVirtual() ? seconds(0) : zoneOffsetAt(utc));
}

sys_time<milliseconds> Clock::utcNow() const {
    // The seconds are rounded only once summed, so three advances of 0.0004 make 1 millisecond
    // instead of none.
    if (virtualStart_)
        return sys_time<milliseconds>(virtualStart_->time_since_epoch()) +
               toMilliseconds(virtualSeconds_ + shiftSeconds_);
    return floor<milliseconds>(system_clock::now()) + toMilliseconds(shiftSeconds_);
}

double Clock::secondsSinceStart() const {
    return isVirtual() ? virtualSeconds_ : duration<double>(steady_clock::now() - realStart_).count();
}

void Clock::advance(double seconds) {
    // A real clock never reads this sum.
    virtualSeconds_ += seconds;
}

void Clock::shift(double seconds) {
    shiftSeconds_ += seconds;
}

} // namespace tess
