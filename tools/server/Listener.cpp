/*
 * Accepts clients on loopback and runs the handler for each in its own task. serve() starts the
 * accepting thread, which waits for either a client or the stop alarm. The destructor sets the
 * flag, rings the alarm and joins that thread, which in turn waits for its clients.
 */
#include "server/Listener.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <future>
#include <list>

namespace tess::server {
namespace {

constexpr std::chrono::seconds kPatience(60);

} // namespace

void Connection::receiveMore() {
    // A receive that adds nothing goes round again, with the stop flag looked at first.
    for (const std::size_t before = arrived.size(); arrived.size() == before;)
        if (*stopping_ || !stream_.receive(arrived, kPatience))
            throw NetworkError("the connection has ended");
}

void Connection::send(std::string_view bytes) {
    if (!stream_.send(bytes, kPatience))
        throw NetworkError("the client does not listen");
}

Listener::Listener(std::uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    const int yes = 1;
    setsockopt(socket_.number(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    if (bind(socket_.number(), reinterpret_cast<sockaddr*>(&local), size) != 0)
        throw NetworkError("cannot listen on port " + std::to_string(port));
    // With port 0 the system has chosen one in bind(), and this reads it back.
    getsockname(socket_.number(), reinterpret_cast<sockaddr*>(&local), &size);
    address_ = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
}

Listener::~Listener() {
    // Set before the alarm rings, so that whoever wakes finds it true.
    stopping_ = true;
    stop_.ring();
    if (acceptor_.joinable())
        acceptor_.join();
}

void Listener::serve(Handler handler) {
    if (listen(socket_.number(), SOMAXCONN) != 0)
        throw NetworkError("cannot listen on " + address_);
    // Assigning to a thread that is still joinable would end the program, so serve() may be called
    // only once.
    acceptor_ = std::thread(&Listener::acceptClients, this, std::move(handler));
}

void Listener::acceptClients(const Handler& handler) {
    // A future keeps what its handler throws, and waits for the handler when it is dropped.
    std::list<std::future<void>> clients;
    while (!stopping_) {
        if (!waitFor(socket_.number(), POLLIN, kPatience, stop_))
            continue;
        clients.remove_if(
            [](auto& client) { return client.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        // The handler may be captured by reference: the list is dropped, and so its tasks waited
        // for, before this function returns.
        if (const int client = accept4(socket_.number(), nullptr, nullptr, SOCK_CLOEXEC); client >= 0)
            clients.push_back(std::async(std::launch::async, [this, client, &handler] {
                Connection connection(client, stop_, stopping_);
                handler(connection);
            }));
    }
}

} // namespace tess::server
