#pragma once

#include "platform/FileDescriptor.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tess {

class NetworkError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Lets one thread end another's wait for the network. It rings until it is reset.
class Alarm {
public:
    Alarm();

    void ring() const;
    void reset() const;
    int descriptor() const { return event_.number(); }

private:
    FileDescriptor event_;
};

/// One IPv4 connection. Every wait has a time limit and ends early when the `cancel` alarm rings, which has to outlive
/// the stream. Failures are NetworkErrors, never signals.
class TcpStream {
public:
    using Duration = std::chrono::milliseconds;

    /// Looks the host up and connects.
    TcpStream(const std::string& host, std::uint16_t port, Duration limit, const Alarm& cancel);
    /// Takes over an accepted socket.
    TcpStream(int socket, const Alarm& cancel) : socket_(socket), cancel_(&cancel) {}

    /// False when the time ran out, after which the stream is of no further use.
    bool send(std::string_view bytes, Duration limit);

    /// Appends what arrives next, or nothing when the time runs out or an alarm rings first.
    /// False when the peer has closed.
    bool receive(std::string& buffer, Duration limit, const Alarm* interrupt = nullptr);

private:
    FileDescriptor socket_;
    const Alarm* cancel_;
};

/// Waits until a descriptor is ready for the poll() `events`. False when the time runs out or an alarm rings first.
bool waitFor(int descriptor, short events, TcpStream::Duration limit, const Alarm& cancel,
             const Alarm* interrupt = nullptr);

} // namespace tess
