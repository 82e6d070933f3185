/*
 * Three signals set one flag, which stays set; the handler does nothing else, as little is allowed
 * inside a signal handler.
 */
#include "platform/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace tess::QuitSignals {
namespace {

std::atomic<bool> caught = false;

} // namespace

void catchThem() {
    struct sigaction action {};
    action.sa_handler = [](int) { caught = true; };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

bool received() {
    return caught;
}

} // namespace tess::QuitSignals
