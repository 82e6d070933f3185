/*
 * A cursor over bytes it does not own: each read goes through take, which checks the length and
 * moves the front on. The bytes must outlive the reader and the views it returns.
 */
#pragma once

#include "economy/save/nrbf/Format.h"

#include <climits>

namespace tess::nrbf {

/// Takes the format's little-endian numbers and strings off the front of some bytes; throws FormatError at their end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    std::string_view take(std::uint64_t count) {
        if (count > rest.size())
            throw FormatError("the stream ends early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    // Builds the value from the last byte down, whatever the machine's own order: 34 12 gives
    // 0x1234. A size above 8 would push bits out of the result.
    std::uint64_t number(std::size_t size) {
        const std::string_view bytes = take(size);
        std::uint64_t value = 0;
        for (std::size_t index = size; index-- > 0;)
            value = value << CHAR_BIT | static_cast<std::uint8_t>(bytes[index]);
        return value;
    }

    template <class T>
    T read() {
        return static_cast<T>(number(sizeof(T)));
    }

    // Takes at most five length bytes: AC 02 gives 44 + (2 << 7) = 300.
    std::string_view string() {
        constexpr unsigned kMaxShift = 28;
        std::uint64_t length = 0;
        for (unsigned shift = 0; shift <= kMaxShift; shift += kLengthBits) {
            const std::uint64_t byte = number(1);
            length |= (byte & (kMoreLength - 1)) << shift;
            if (byte < kMoreLength)
                return take(length);
        }
        throw FormatError("a string's length is too long");
    }

private:
    std::string_view rest;
};

} // namespace tess::nrbf
