/*
 * Feeds scripts to the driver one line at a time and refuses at the first answer that holds an
 * error, while the destructor fails the test over problems left in the log.
 */
#include "journeys/Journey.h"

#include "platform/Log.h"
#include "play/Commands.h"

#include <sstream>

namespace tess {
namespace {

DriverOptions parsed(const std::string& line) {
    DriverOptions options;
    // A true result from parse means failure.
    if (options.parse(line))
        refuse("bad options: {}", line);
    return options;
}

} // namespace

Journey::Journey(const std::string& options) : Driver(parsed(options)) {}

Journey::~Journey() {
    EXPECT_THAT(log::problems(), testing::IsEmpty());
}

Json Journey::play(std::string_view script) {
    Json last;
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        // Null answers are skipped, so a silent last command still leaves the previous answer to
        // return.
        if (Json answer = execute(line); !answer.is_null())
            last = std::move(answer);
        if (last.contains("error"))
            refuse("{}: {}", line, last["error"].get<std::string>());
    }
    return last;
}

std::string Journey::refusal(std::string_view command) {
    return execute(command).value("error", "");
}

Json Journey::state(std::string_view key) {
    return play("state").at(std::string(key));
}

} // namespace tess
