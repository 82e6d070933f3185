/*
 * Runs the game as a program that reads one command a line, from a script or standard input, and
 * answers in lines of JSON. The options are read first; then Answers takes over standard output
 * for the rest of the run. A script ends at its first failed line, while on standard input a
 * failure is answered and reading goes on.
 */
#include "play/Commands.h"
#include "play/Driver.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace tess {
namespace {

constexpr std::string_view kOptionsLine = "# options:";

/// Keeps standard output for the answers: whatever else is printed there goes to standard error instead.
class Answers {
public:
    // The order matters: the real output is duplicated before its descriptor is pointed at
    // standard error. The other way round, the answers would go there too.
    Answers() : stream_(::fdopen(::dup(STDOUT_FILENO), "w"), std::fclose) { ::dup2(STDERR_FILENO, STDOUT_FILENO); }

    void send(Json answer) {
        // Every answer must hold "ok". It is taken out and written by hand to come first; the rest
        // follows without its opening brace. With nothing else left, that rest is just "}" and
        // needs no comma.
        const bool ok = answer["ok"];
        answer.erase("ok");
        // Replaces invalid UTF-8, which would otherwise make dump throw.
        const std::string rest = answer.dump(-1, ' ', false, Json::error_handler_t::replace).substr(1);
        fmt::print(stream_.get(), "{{\"ok\":{}{}{}\n", ok, answer.empty() ? "" : ",", rest);
        std::fflush(stream_.get());
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream_;
};

/// A script may name options in its first line. Those on the command line win.
std::optional<int> readOptions(DriverOptions& options, int argc, char** argv) {
    if (const std::optional<int> exitCode = options.parse(argc, argv))
        return exitCode;
    std::ifstream script(options.script);
    std::string line;
    if (!std::getline(script, line) || !line.starts_with(kOptionsLine))
        return std::nullopt;
    if (const std::optional<int> exitCode = options.parse(line.substr(kOptionsLine.size())))
        return exitCode;
    // Parsing the command line again puts its values over those from the script.
    return options.parse(argc, argv);
}

int play(const DriverOptions& options, Answers& answers) {
    const bool scripted = !options.script.empty();
    std::ifstream script(options.script);
    // A folder may open as a stream without an error, so it is tested for separately.
    if (scripted && (!script || Files().isFolder(options.script)))
        refuse("Cannot read the script {}.", options.script);

    Driver driver(options);
    std::string line;
    for (int number = 1; !driver.hasQuit() && std::getline(scripted ? script : std::cin, line); ++number) {
        Json answer = driver.execute(line);
        // Such a line gets no answer but still counts, which keeps number true to the script.
        if (answer.is_null())
            continue;
        if (scripted && answer["ok"] == false) {
            answer["line"] = number;
            answers.send(answer);
            fmt::print(stderr, "{}:{}: {}: {}\n", options.script, number, line, answer["error"].get<std::string>());
            driver.quit();
            return EXIT_FAILURE;
        }
        answers.send(answer);
    }
    // Input that ended without a quit gets one here, and its answer is sent as well.
    if (!driver.hasQuit())
        answers.send(driver.execute("quit"));
    return driver.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace
} // namespace tess

int main(int argc, char** argv) {
    tess::DriverOptions options;
    if (const std::optional<int> exitCode = tess::readOptions(options, argc, argv))
        return *exitCode;

    // Lives outside the try block, so that the handler can still answer.
    tess::Answers answers;
    try {
        return tess::play(options, answers);
    } catch (const std::exception& error) {
        answers.send({{"ok", false}, {"error", error.what()}});
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
