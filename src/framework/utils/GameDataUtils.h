#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The game's clock, its dates and its countdown texts. The clock is the device's local time, counted from the start
/// of year 1, so it moves when the device's clock or time zone is changed.
namespace tess::GameDataUtils {

/// The game clock in whole seconds. Every stored instant is one of these.
std::int64_t getCurDayTotalSeconds();
double getCurDayTotalSecondsDouble();

/// The game clock in units of 100 ns.
std::int64_t getCurTicks();

/// Seconds since 1970 began in UTC.
double getTimeStampUnix();

/// Today as "yyyy/MM/dd".
std::string getCurDayString();

/// Whether today is another day than when this was last asked, which the preference store remembers.
bool isNewDay();

/// Whether a "yyyy/MM/dd" text names another day than today.
bool isNewDay222(std::string_view day);

/// Whether the preference store holds a sign-in, or a doubled one, for today.
bool havaSign();
bool havaDoubleSign();

/// The clock plus a counter that grows with every call: no two calls of a run give the same.
std::int64_t getInstanceID();

/// "01:01", or "01:01:01" from one hour on. Like the next two, "00:00" for a count of 0 or less.
std::string getDownTimeStr(std::int64_t seconds);

/// With days in front: "01:01:01:01".
std::string getDownTimeDayStr(std::int64_t seconds);

/// With days in front: "1d 01:01:01", but "10:00:00:00" from ten days on.
std::string getDownTimeDayStr3(std::int64_t seconds);

/// The number of days left, a started day counting as a whole one.
std::string getDownTimeDayStr2(std::int64_t seconds);

/// "1d 2h 3m 4s", without leading days and hours of 0.
std::string getTimeStr(std::int64_t seconds);

/// Logs that a table holds something it should not.
void DebugErrorMessage(std::string_view str);

} // namespace tess::GameDataUtils
