/*
 * Checks the head of a reply, then walks a cursor through its body one value at a time. take has
 * takeFromBody check the end of the body and advance streamPos, and then charges the bytes to the
 * innermost record on RecordStack. Values must be read in the order they were sent, and a
 * recordBegin that opened a record needs its recordEnd.
 */
#include "services/net/NetReader.h"

#include "platform/Log.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace tess {
namespace {

constexpr std::chrono::local_days kEarliestDate(std::chrono::year(1) / 1 / 1);
constexpr std::chrono::local_days kEndOfDates(std::chrono::year(10000) / 1 / 1);

} // namespace

bool NetReader::pushNetStream(std::string_view bytes) {
    *this = {};
    // Kept because TryParse shortens the view, even when it fails.
    const std::size_t length = bytes.size();
    const std::optional<PackageHead> parsed = DefaultHeadFormater::TryParse(bytes);
    if (!parsed) {
        log::error("{}", headFailureText(length));
        return false;
    }
    head = *parsed;
    body = bytes;
    return true;
}

std::string NetReader::headFailureText(std::size_t length) {
    return " Failed: NetReader's pushNetStream parse head error: buffer Length " + std::to_string(length);
}

LocalTime NetReader::getDateTime() {
    const std::optional<std::string_view> bytes = take(sizeof(std::int64_t), "getDateTime");
    if (!bytes)
        return kEarliestDate;
    const std::time_t sinceEpoch = numberFrom<std::int64_t>(*bytes);
    const std::chrono::local_seconds utc{std::chrono::seconds(sinceEpoch)};
    std::tm local{};
    // The range is checked before the offset is added. With an offset of 3600, a count of 0 gives
    // 01:00 on 1 January 1970.
    if (utc < kEarliestDate || utc >= kEndOfDates || !localtime_r(&sinceEpoch, &local))
        return kEarliestDate;
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

std::int32_t NetReader::ReverseInt() {
    // The bytes 00 00 00 05 arrive as 83886080 and leave as 5.
    std::string bytes = bytesOf(getInt());
    std::ranges::reverse(bytes);
    return numberFrom<std::int32_t>(bytes);
}

bool NetReader::recordBegin() {
    if (body.size() - streamPos < kCountSize) {
        log::error(" Failed: 长度越界 NetReader: recordBegin ");
        return false;
    }
    // The size includes its own four bytes, so 12 means 8 bytes of values. A size of 4 gives
    // false, but the record is pushed and still needs its recordEnd.
    const RECORDINFO record{getInt(), kCountSize};
    RecordStack.push_back(record);
    return record.RecordSize > record.RecordReadSize;
}

void NetReader::recordEnd() {
    if (RecordStack.empty())
        return;
    const RECORDINFO record = RecordStack.back();
    RecordStack.pop_back();
    const auto left = static_cast<std::int64_t>(body.size() - streamPos);
    // The clamp keeps streamPos within the body, on which the unsigned subtractions here rely.
    streamPos += std::clamp<std::int64_t>(record.RecordSize - record.RecordReadSize, 0, left);
    // getInt charged the outer record for the count in recordBegin, so only the rest is added: 8
    // for a size of 12.
    if (!RecordStack.empty())
        RecordStack.back().RecordReadSize += record.RecordSize - static_cast<std::int64_t>(kCountSize);
}

std::uint8_t NetReader::getRecordNumber() {
    const std::optional<std::string_view> byte = takeFromBody(1, "getBYTE");
    return byte ? numberFrom<std::uint8_t>(*byte) : 0;
}

std::optional<std::string_view> NetReader::takeFromBody(std::size_t width, std::string_view reader) {
    if (width <= body.size() - streamPos) {
        streamPos += width;
        return std::string_view(body).substr(streamPos - width, width);
    }
    if (reader == "getBYTE" || reader == "getSByte")
        log::error(" Failed: 长度越界  NetReader: {} ", reader);
    else if (reader == "getInt")
        log::error(" Failed: 长度越界 NetReader: getInt {}", head.ActionId);
    else
        log::error(" Failed: 长度越界 NetReader: {}", reader == "readBytes" ? "getString" : reader);
    return std::nullopt;
}

std::optional<std::string_view> NetReader::take(std::size_t width, std::string_view reader) {
    const std::optional<std::string_view> bytes = takeFromBody(width, reader);
    if (!bytes || RecordStack.empty())
        return bytes;
    RECORDINFO& record = RecordStack.back();
    if (record.RecordReadSize + std::ssize(*bytes) > record.RecordSize) {
        log::error(" Failed: 记录长度越界 NetReader: {}", reader);
        return std::nullopt;
    }
    record.RecordReadSize += std::ssize(*bytes);
    return bytes;
}

std::string NetReader::text(int count, std::string_view reader) {
    // Without this, -1 would turn into a huge width and come out as an empty text.
    if (count < 0)
        throw std::length_error("a count of " + std::to_string(count) + " bytes");
    return std::string(take(count, reader).value_or(""));
}

} // namespace tess
