/*
 * Packs and unpacks whole strings in the gzip format. Both directions let pump() drive a zlib
 * stream with their own step function, and end the stream afterwards whether or not pump()
 * succeeded.
 */
#include "platform/net/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace tess {
namespace {

// Adding 16 to the window size asks zlib for the gzip wrapping.
constexpr int kGzipWindow = MAX_WBITS + 16;

/// Feeds all the input through a stream, until it ends, fails or has given more than `limit`.
std::optional<std::string> pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                                std::size_t limit) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> block{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        status = step(&stream, flush);
        output.append(block.data(), block.size() - stream.avail_out);
        // Input that stops short ends here too: once it is used up, inflate can make no progress
        // and returns Z_BUF_ERROR. The limit is checked after each block, so the output passes it
        // by at most 16384 bytes.
        if ((status != Z_OK && status != Z_STREAM_END) || output.size() > limit)
            return std::nullopt;
    }
    return output;
}

} // namespace

std::optional<std::string> gunzip(std::string_view packed) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK)
        return std::nullopt;
    std::optional<std::string> bytes = pump(stream, packed, inflate, Z_NO_FLUSH, kLargestMessage);
    inflateEnd(&stream);
    return bytes;
}

std::string gzip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // Z_FINISH says that all the input is present: deflate returns Z_OK while it needs another
    // block, and Z_STREAM_END when done.
    const std::optional<std::string> packed = pump(stream, bytes, deflate, Z_FINISH, std::string::npos);
    deflateEnd(&stream);
    return packed.value_or("");
}

} // namespace tess
