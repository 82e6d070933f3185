/*
 * Cuts whole messages off the front of a growing receive buffer. A caller keeps appending to the
 * same string and asks again, since an unfinished frame leaves it untouched.
 */
#include "platform/net/Frames.h"

#include "platform/net/Bytes.h"
#include "platform/net/Gzip.h"
#include "platform/net/TcpStream.h"

namespace tess {

std::optional<std::string> takeFrame(std::string& arrived) {
    if (arrived.size() < kCountSize)
        return std::nullopt;
    // Read without its sign, a negative length is one that is too large.
    const std::size_t length = numberFrom<std::uint32_t>(arrived);
    // Tested on the count alone, before the rest is awaited, so that the buffer does not go on
    // filling towards a huge length.
    if (length > kLargestMessage)
        throw NetworkError("a frame's length is out of range");
    if (arrived.size() < kCountSize + length)
        return std::nullopt;

    std::optional<std::string> message = arrived.substr(kCountSize, length);
    arrived.erase(0, kCountSize + length);
    if (message->starts_with(std::string_view("\x1F\x8B\x08\x00", 4)))
        message = gunzip(*message);
    if (!message)
        throw NetworkError("a frame cannot be unpacked");
    return message;
}

} // namespace tess
