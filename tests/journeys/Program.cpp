/*
 * Runs a shell command as a child process whose input, output and errors are files in a temporary
 * folder. The readers look into those files, while reap collects the exit status once and keeps it
 * for the other methods.
 */
#include "journeys/Program.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace tess {

Program::Program(const std::string& command, const std::string& input) {
    Files().write(folder_.path() / "in", input);
    const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // With exec the program replaces the shell and keeps its process ID, so signals reach the
    // program itself.
    const std::string script =
        fmt::format("cd '{}'; unset DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP; export SDL_VIDEODRIVER=offscreen "
                    "SDL_AUDIODRIVER=none XDG_DATA_HOME=\"$PWD\" PATH='{}':\"$PATH\"; exec {} <in >out 2>errors",
                    folder_.path().string(), programs.string(), command);
    const char* arguments[] = {"sh", "-c", script.c_str(), nullptr};
    if (::posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("cannot start a shell");
}

Program::~Program() {
    // Killing first keeps the blocking reap from waiting on a program that would run on.
    send(SIGKILL);
    reap(0);
}

void Program::send(int signal) const {
    // Once reaped, the ID may belong to another process, so nothing is sent.
    if (!exitCode_)
        ::kill(id_, signal);
}

int Program::exitCode() {
    reap(0);
    return exitCode_.value();
}

std::string Program::output() const {
    return Files().read(folder_.path() / "out").value_or("");
}

std::string Program::errors() const {
    return Files().read(folder_.path() / "errors").value_or("");
}

bool Program::waitFor(std::string_view text) {
    const auto hasText = [&] { return errors().find(text) != std::string::npos; };
    while (!hasText() && !reap(WNOHANG))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Looks once more, as the text may have been written between the last look and the end.
    return hasText();
}

bool Program::reap(int options) {
    // With WNOHANG, waitpid gives 0 while the child runs, so nothing is stored. SIGKILL gives 128
    // + 9 = 137.
    if (int status = 0; !exitCode_ && ::waitpid(id_, &status, options) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitCode_.has_value();
}

} // namespace tess
