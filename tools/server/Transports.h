#pragma once

#include "server/Listener.h"

// One port serves both transports: the first bytes of a client say which it speaks.
namespace tess::server {

/// How a client's bytes came, and how the answer has to go back.
enum class Via { HttpGet, HttpPost, Socket };

struct Incoming {
    Via via;
    /// The target of a GET, the body of a POST, or the message in a frame.
    std::string text;
};

/// Waits for the client's next request. Throws NetworkError.
Incoming receiveRequest(Connection& connection);

/// The bytes that carry an answer back. `isPacked` says that it is gzip.
std::string wrapAnswer(Via via, std::string_view answer, bool isPacked = false);

} // namespace tess::server
