#pragma once

#include "platform/net/TcpStream.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace tess {

/// Exchanges length-prefixed messages with one peer, on a thread of its own: no call here waits for the network, nor
/// does the destructor. It connects at the first send and at the first after each close, and beats while connected.
class MessageSocket {
public:
    struct Event {
        enum class Kind {
            /// `text` is the message, unpacked.
            Received,
            /// The send with this `ticket` came to nothing, and `text` says why.
            SendFailed,
            /// `text` says why.
            Closed,
        };

        Kind kind;
        std::string text;
        int ticket = 0;
    };

    MessageSocket(std::string host, std::uint16_t port, TcpStream::Duration heartbeatInterval);
    MessageSocket(const MessageSocket&) = delete;
    MessageSocket& operator=(const MessageSocket&) = delete;
    ~MessageSocket();

    /// These two take bytes that already carry their length.
    void send(int ticket, std::string frame);
    void setHeartbeat(std::string frame);

    /// The oldest event. While too many wait here, nothing more is read from the peer.
    std::optional<Event> poll();

private:
    struct Outgoing {
        int ticket;
        std::string frame;
    };

    void work();
    void sendNext(const Outgoing& outgoing);
    void beatIfDue();
    void listen();
    void close(std::string reason);
    void report(Event event);
    std::optional<Outgoing> takeOutgoing();
    bool hasRoomForEvents();

    const std::string host_;
    const std::uint16_t port_;
    const TcpStream::Duration heartbeatInterval_;

    // Shared by both threads.
    std::mutex mutex_;
    std::deque<Outgoing> outgoing_;
    std::deque<Event> events_;
    std::size_t eventBytes_ = 0;
    std::string heartbeat_;
    Alarm news_;
    Alarm stop_;
    std::atomic<bool> stopping_ = false;

    // The worker's own.
    std::optional<TcpStream> stream_;
    std::string arrived_;
    std::chrono::steady_clock::time_point nextBeat_;

    std::thread worker_;
};

} // namespace tess
