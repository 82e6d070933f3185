#pragma once

#include "platform/Clock.h"
#include "platform/net/Bytes.h"
#include "services/net/PackageHead.h"

#include <vector>

namespace tess {

/// One reply: its head, and the values of its body in order.
/// Reading past the end of the body or of an open record is logged, and gives zero or the empty text. A negative count
/// throws. Whatever the counts say, the reader never leaves its buffer.
class NetReader {
public:
    /// Takes a whole reply, unpacked. One whose head cannot be read is logged, and leaves the reader without a head.
    bool pushNetStream(std::string_view bytes);
    static std::string headFailureText(std::size_t length);

    bool Success() const { return head.StatusCode == 0; }
    int StatusCode() const { return head.StatusCode; }
    const std::string& Description() const { return head.Description; }
    const std::string& StrTime() const { return head.StrTime; }
    int ActionId() const { return head.ActionId; }
    int RmId() const { return head.MsgId; }
    const std::string& Buffer() const { return body; }

    std::uint8_t getByte() { return number<std::uint8_t>("getBYTE"); }
    std::int8_t getSByte() { return number<std::int8_t>("getSByte"); }
    std::int16_t getShort() { return number<std::int16_t>("getShort"); }
    std::uint16_t getUShort() { return number<std::uint16_t>("getUShort"); }
    std::int32_t getInt() { return number<std::int32_t>("getInt"); }
    std::uint32_t getUInt() { return number<std::uint32_t>("getUInt"); }
    std::int64_t readInt64() { return number<std::int64_t>("readInt64"); }
    std::int64_t getLong() { return readInt64(); }
    std::uint64_t getULong() { return number<std::uint64_t>("getULong"); }
    float getFloat() { return number<float>("getFloat"); }
    double getDouble() { return number<double>("getDouble"); }
    /// The earliest date where there is none.
    LocalTime getDateTime();

    std::string getString(int count) { return text(count, "getString"); }
    std::string readString() { return getString(getInt()); }
    std::string readBytes(int count) { return text(count, "readBytes"); }
    std::string readBytes() { return readBytes(getInt()); }

    /// These two are big-endian.
    std::int32_t ReverseInt();
    std::string ReadReverseString() { return getString(ReverseInt()); }

    /// Opens a record, a group of values behind its size. Returns whether it has any.
    bool recordBegin();
    /// Skips what is left of the innermost record.
    void recordEnd();
    /// One byte that does not count towards the open record.
    std::uint8_t getRecordNumber();

private:
    struct RECORDINFO {
        std::int64_t RecordSize;
        std::int64_t RecordReadSize;
    };

    std::optional<std::string_view> takeFromBody(std::size_t width, std::string_view reader);
    std::optional<std::string_view> take(std::size_t width, std::string_view reader);
    std::string text(int count, std::string_view reader);

    template <class Number>
    Number number(std::string_view reader) {
        const std::optional<std::string_view> bytes = take(sizeof(Number), reader);
        return bytes ? numberFrom<Number>(*bytes) : Number();
    }

    PackageHead head;
    std::string body;
    std::size_t streamPos = 0;
    std::vector<RECORDINFO> RecordStack;
};

} // namespace tess
