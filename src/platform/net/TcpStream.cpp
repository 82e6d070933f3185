/*
 * Wraps non-blocking IPv4 sockets so that each wait can be timed and cancelled from another
 * thread. Waiting is gathered in waitFor(), which polls a descriptor together with one or two
 * alarms. The look-up, the connect, send() and receive() all go through it, and turn system errors
 * into NetworkError.
 */
#include "platform/net/TcpStream.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <system_error>
#include <thread>

namespace tess {
namespace {

[[noreturn]] void throwSystemError(int number) {
    throw NetworkError(std::generic_category().message(number));
}

in_addr resolve(const std::string& host, TcpStream::Duration limit, const Alarm& cancel) {
    if (in_addr numeric{}; inet_pton(AF_INET, host.c_str(), &numeric) == 1)
        return numeric;

    // A look-up cannot be interrupted, so it gets a thread that nobody has to wait for.
    struct LookUp {
        Alarm done;
        std::atomic<in_addr_t> address = INADDR_NONE;
    };
    // Shared with the detached thread, so it stays valid for whichever side finishes last, even
    // when the wait below has long given up.
    const auto lookUp = std::make_shared<LookUp>();
    std::thread([lookUp, host] {
        const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
        if (addrinfo* found = nullptr; getaddrinfo(host.c_str(), nullptr, &wanted, &found) == 0) {
            lookUp->address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
            freeaddrinfo(found);
        }
        // Rung after the address is stored, and also after a failure, where INADDR_NONE remains as
        // the sign that nothing was found.
        lookUp->done.ring();
    }).detach();

    if (!waitFor(lookUp->done.descriptor(), POLLIN, limit, cancel) || lookUp->address == INADDR_NONE)
        throw NetworkError("No such host");
    return {lookUp->address};
}

} // namespace

Alarm::Alarm() : event_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void Alarm::ring() const {
    eventfd_write(event_.number(), 1);
}

void Alarm::reset() const {
    // One read returns the sum of the rings and sets it back to zero, so three rings need one
    // reset. The descriptor is non-blocking, so resetting a silent alarm does not hang.
    eventfd_t rings = 0;
    eventfd_read(event_.number(), &rings);
}

bool waitFor(int descriptor, short events, TcpStream::Duration limit, const Alarm& cancel, const Alarm* interrupt) {
    // poll() ignores an entry whose descriptor is -1, which is how a missing interrupt is left
    // out.
    std::array<pollfd, 3> watched{
        {{descriptor, events}, {cancel.descriptor(), POLLIN}, {interrupt ? interrupt->descriptor() : -1, POLLIN}}};
    // A negative time would make poll() wait without end, so a deadline passed 3 ms ago becomes 0.
    const auto milliseconds = static_cast<int>(std::max(limit, TcpStream::Duration::zero()).count());
    while (poll(watched.data(), watched.size(), milliseconds) < 0 && errno == EINTR) {
    }
    // Errors and hang-ups count as ready too, so that the caller's next socket call finds out what
    // happened. A ringing `cancel` wins over a ready descriptor, while `interrupt` merely ends the
    // wait.
    return watched[0].revents != 0 && watched[1].revents == 0;
}

TcpStream::TcpStream(const std::string& host, std::uint16_t port, Duration limit, const Alarm& cancel)
    : TcpStream(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), cancel) {
    // The look-up and the connect each get the full limit, so with 20 seconds both together may
    // take 40.
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = resolve(host, limit, cancel)};
    if (connect(socket_.number(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS)
        throwSystemError(errno);

    // Stays ETIMEDOUT if the wait runs out or is cancelled. Otherwise SO_ERROR replaces it with
    // the outcome of the connect, 0 for success.
    int error = ETIMEDOUT;
    socklen_t size = sizeof error;
    if (waitFor(socket_.number(), POLLOUT, limit, cancel))
        getsockopt(socket_.number(), SOL_SOCKET, SO_ERROR, &error, &size);
    if (error != 0)
        throwSystemError(error);
}

bool TcpStream::send(std::string_view bytes, Duration limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!bytes.empty()) {
        if (const ssize_t sent = ::send(socket_.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            sent >= 0) {
            bytes.remove_prefix(sent);
            continue;
        }
        if (errno != EAGAIN && errno != EINTR)
            throwSystemError(errno);
        // The deadline covers the whole call: with a limit of 5 seconds, a wait that begins after
        // 3 gets 2.
        const auto left = std::chrono::duration_cast<Duration>(deadline - std::chrono::steady_clock::now());
        if (!waitFor(socket_.number(), POLLOUT, left, *cancel_))
            return false;
    }
    return true;
}

bool TcpStream::receive(std::string& buffer, Duration limit, const Alarm* interrupt) {
    if (!waitFor(socket_.number(), POLLIN, limit, *cancel_, interrupt))
        return true;
    std::array<char, 16384> block{};
    const ssize_t count = recv(socket_.number(), block.data(), block.size(), MSG_DONTWAIT);
    if (count < 0 && errno != EAGAIN && errno != EINTR)
        throwSystemError(errno);
    // A count of -1 here means that nothing was there after all: it appends nothing and still
    // returns true, as only 0 marks the peer's close.
    buffer.append(block.data(), std::max<ssize_t>(count, 0));
    return count != 0;
}

} // namespace tess
