/*
 * Reads the platform's clock and turns it into second counts, ticks, date texts and countdown
 * texts. The countdown formats are nested: minutes and seconds form the core, the hour is put in
 * front of them, and the days in front of that. The sign-in checks compare or build their
 * preference entries with today's date written without separators, so a text with slashes never
 * matches them.
 */
#include "framework/utils/GameDataUtils.h"

#include "engine/scene/World.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <chrono>
#include <cmath>

namespace tess::GameDataUtils {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

struct InstanceIds {
    std::int64_t instanceIDCount = 0;
};

chrono::milliseconds sinceYearOne() {
    return platform().clock().now() - chrono::local_days(chrono::year(1) / 1 / 1);
}

std::string today(std::string_view separator) {
    // Flooring to whole days makes the date change at local midnight.
    const chrono::year_month_day date(chrono::floor<chrono::days>(platform().clock().now()));
    return fmt::format("{1:04}{0}{2:02}{0}{3:02}", separator, static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

std::string minutesAndSeconds(std::int64_t seconds) {
    // The hours are cut off, so a caller must print them itself: 3661 leaves 61 seconds of its
    // hour and gives "01:01".
    return fmt::format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

std::string timeOfDay(std::int64_t seconds) {
    return fmt::format("{:02}:{}", seconds % kDay / kHour, minutesAndSeconds(seconds));
}

} // namespace

std::int64_t getCurDayTotalSeconds() {
    return chrono::duration_cast<chrono::seconds>(sinceYearOne()).count();
}

double getCurDayTotalSecondsDouble() {
    return chrono::duration<double>(sinceYearOne()).count();
}

std::int64_t getCurTicks() {
    // The source counts milliseconds, so the result moves in steps of 10,000 ticks.
    return chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(sinceYearOne()).count();
}

double getTimeStampUnix() {
    return chrono::duration<double>(platform().clock().utcNow().time_since_epoch()).count();
}

std::string getCurDayString() {
    return today("/");
}

bool isNewDay() {
    constexpr const char* kKey = "lastLoginDate";
    const std::string date = today("");
    if (platform().preferences().getString(kKey) == date)
        return false;
    // Storing the date makes further calls on the same day return false, so one caller uses up the
    // answer for all others.
    platform().preferences().setString(kKey, date);
    log::info("哈哈哈哈哈哈签到");
    return true;
}

bool isNewDay222(std::string_view day) {
    // Unlike isNewDay, this stores nothing and can be asked repeatedly.
    return day != getCurDayString();
}

bool havaSign() {
    return platform().preferences().getString("signDate") == today("");
}

bool havaDoubleSign() {
    // The date is part of the key, so each day has an entry of its own.
    return platform().preferences().getInt("doubleState" + today("")) != 0;
}

std::int64_t getInstanceID() {
    // The counter rises before it is added, so calls within one second differ: at clock 1000 the
    // first two give 1001 and 1002.
    return getCurDayTotalSeconds() + ++world().service<InstanceIds>().instanceIDCount;
}

std::string getDownTimeStr(std::int64_t seconds) {
    // Negative counts take this branch too, and are raised to 0 before formatting.
    if (seconds < kHour)
        return minutesAndSeconds(std::max<std::int64_t>(seconds, 0));
    // The hours are not wrapped at a day: 90000 gives "25:00:00".
    return fmt::format("{:02}:{}", seconds / kHour, minutesAndSeconds(seconds));
}

std::string getDownTimeDayStr(std::int64_t seconds) {
    return seconds < kDay ? getDownTimeStr(seconds) : fmt::format("{:02}:{}", seconds / kDay, timeOfDay(seconds));
}

std::string getDownTimeDayStr3(std::int64_t seconds) {
    const std::int64_t days = seconds / kDay;
    // Counts below a day and from ten days on fall through to the plain format.
    return days >= 1 && days <= 9 ? fmt::format("{}d {}", days, timeOfDay(seconds)) : getDownTimeDayStr(seconds);
}

std::string getDownTimeDayStr2(std::int64_t seconds) {
    // 86400 gives "1" and 86401 gives "2". Rounding to an integer keeps decimals out of the text.
    return std::to_string(std::llround(std::ceil(static_cast<float>(seconds) / static_cast<float>(kDay))));
}

std::string getTimeStr(std::int64_t seconds) {
    const std::string days = seconds >= kDay ? fmt::format("{}d ", seconds / kDay) : "";
    // The test looks at the whole count, not at the hours left over, so exactly one day reads "1d
    // 0h 0m 0s".
    const std::string hours = seconds >= kHour ? fmt::format("{}h ", seconds % kDay / kHour) : "";
    return fmt::format("{}{}{}m {}s", days, hours, seconds % kHour / kMinute, seconds % kMinute);
}

void DebugErrorMessage(std::string_view str) {
    log::error("错误日志》》》》{}", str);
}

} // namespace tess::GameDataUtils
