/*
 * Runs the server from the command line until SIGINT or SIGTERM. run() reads the options, starts
 * the server, prints the address for the game and waits; an exception on the way is printed to
 * stderr and gives exit code 1.
 */
#include "server/GameServer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>

namespace {

void printLine(const std::string& line) {
    fmt::print("{}\n", line);
    // Flushed per line, so that a reader on a pipe sees it at once.
    std::fflush(stdout);
}

int run(int argc, char** argv) {
    tess::server::GameServer::Options options{.port = 8080, .report = printLine};
    CLI::App app("A directory and game server for Tessavine, on this machine only. It prints what it receives.");
    app.add_option("--port", options.port, "0 takes any free one")->capture_default_str();
    app.add_flag("--socket", options.useSocket, "Have the game use a socket instead of HTTP");
    app.add_flag("--gzip", options.packReplies, "Pack the replies");
    app.add_option("--accounts", options.accountsFile, "A file in which the players outlast this run");
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that they all leave these signals to the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const tess::server::GameServer server(options);
    printLine(server.directoryUrl());
    int received = 0;
    // sigwait() gives 0 on success, which becomes the exit code; the server is destroyed on the
    // way out.
    return sigwait(&endings, &received);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessavine-server: %s\n", error.what());
        return 1;
    }
}
