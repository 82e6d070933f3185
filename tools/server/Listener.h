#pragma once

#include "platform/net/TcpStream.h"

#include <atomic>
#include <functional>
#include <thread>

namespace tess::server {

/// One client, as its handler sees it. Both calls throw NetworkError once the client has gone or the server stops.
class Connection {
public:
    Connection(int socket, const Alarm& stop, const std::atomic<bool>& stopping)
        : stream_(socket, stop), stopping_(&stopping) {}

    /// Waits until `arrived` has grown.
    void receiveMore();
    void send(std::string_view bytes);

    /// What has been received and not yet been used.
    std::string arrived;

private:
    TcpStream stream_;
    const std::atomic<bool>* stopping_;
};

/// Listens on loopback, and serves each client on a thread of its own. The connection closes when its handler returns
/// or throws. The destructor ends them all.
class Listener {
public:
    using Handler = std::function<void(Connection&)>;

    /// Port 0 means any free one. Throws NetworkError.
    explicit Listener(std::uint16_t port = 0);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    /// "127.0.0.1:" and the port.
    const std::string& address() const { return address_; }

    /// Until this is called, clients are refused.
    void serve(Handler handler);

private:
    void acceptClients(const Handler& handler);

    FileDescriptor socket_;
    std::string address_;
    Alarm stop_;
    std::atomic<bool> stopping_ = false;
    std::thread acceptor_;
};

} // namespace tess::server
