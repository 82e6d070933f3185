#pragma once

#include "server/Accounts.h"
#include "server/Listener.h"
#include "server/Request.h"

#include <mutex>

namespace tess::server {

/// The directory, the main server and the branch server in one, to run the game against. It registers players, checks
/// signatures and passwords, and tells of what it receives. It serves from its constructor to its destructor.
class GameServer {
public:
    struct Options {
        std::uint16_t port = 0;
        /// Whether the addresses that it hands out are those of its socket, and not of HTTP.
        bool useSocket = false;
        bool packReplies = false;
        std::filesystem::path accountsFile;
        /// Gets a line for each request, one at a time, from the server's threads. No line holds a password.
        std::function<void(const std::string&)> report = [](const std::string&) {};
    };

    /// Throws NetworkError when the port is taken.
    explicit GameServer(Options options);

    /// What to give the game as --server.
    std::string directoryUrl() const { return "http://" + listener_.address() + "/connect"; }

private:
    void serve(Connection& connection);
    std::string answer(const Request& request);
    std::string logIn(const Request& request);
    std::string refuse(const Request& request, int status, std::string_view reason) const;
    std::string gameAddress() const;

    const Options options_;
    std::mutex mutex_;
    Accounts accounts_;
    /// Last, so that its threads end before what they use.
    Listener listener_;
};

} // namespace tess::server
