/*
 * Cuts requests out of a connection's received bytes and wraps the answers. receiveRequest() tells
 * HTTP from frames by the first bytes, waits until a request is whole and removes just that from
 * `arrived`, so that bytes of the next one stay there for the next call.
 */
#include "server/Transports.h"

#include "platform/net/Bytes.h"
#include "platform/net/Frames.h"
#include "platform/net/Gzip.h"

#include <fmt/core.h>

#include <cstdlib>
#include <cstring>

namespace tess::server {
namespace {

constexpr std::size_t kLargestHead = 16384;

std::string takeBytes(Connection& connection, std::size_t count) {
    // Checked before any waiting, so nothing is gathered for a length over the limit.
    if (count > kLargestMessage)
        throw NetworkError("the request is too large");
    while (connection.arrived.size() < count)
        connection.receiveMore();
    std::string bytes = connection.arrived.substr(0, count);
    connection.arrived.erase(0, count);
    return bytes;
}

Incoming receiveHttp(Connection& connection) {
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    while (connection.arrived.find(kEndOfHead) == std::string::npos) {
        if (connection.arrived.size() > kLargestHead)
            throw NetworkError("the request's head is too large");
        connection.receiveMore();
    }
    const std::string head = takeBytes(connection, connection.arrived.find(kEndOfHead) + kEndOfHead.size());
    // In "GET /a HTTP/1.1" the second space is at 6, and 6 - 4 = 2 characters make the target /a.
    if (head.starts_with("GET "))
        return {Via::HttpGet, head.substr(4, head.find(' ', 4) - 4)};

    constexpr const char* kLength = "\r\nContent-Length:";
    // The line break in the pattern keeps it from matching the end of another header's name. No
    // such header means an empty body.
    const char* header = strcasestr(head.c_str(), kLength);
    return {Via::HttpPost,
            takeBytes(connection, header ? std::strtoul(header + std::strlen(kLength), nullptr, 10) : 0)};
}

} // namespace

Incoming receiveRequest(Connection& connection) {
    while (connection.arrived.size() < kCountSize)
        connection.receiveMore();
    // Read as the length of a frame, either word would be far too large.
    if (connection.arrived.starts_with("GET ") || connection.arrived.starts_with("POST"))
        return receiveHttp(connection);
    while (true) {
        if (std::optional<std::string> message = takeFrame(connection.arrived))
            return {Via::Socket, std::move(*message)};
        connection.receiveMore();
    }
}

std::string wrapAnswer(Via via, std::string_view answer, bool isPacked) {
    if (via == Via::Socket)
        return counted(answer);
    // The HTTP status is 200 even for a refusal, whose own status is inside the answer.
    return fmt::format("HTTP/1.1 200 OK\r\n{}Content-Length: {}\r\n\r\n{}",
                       isPacked ? "Content-Encoding: gzip\r\n" : "", answer.size(), answer);
}

} // namespace tess::server
