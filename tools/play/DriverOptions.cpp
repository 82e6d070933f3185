/*
 * Holds the defaults of a driven game and reads changes to them from a command line. The
 * constructor fixes the seed and the clock, so that runs repeat. A line of text is split into
 * words and passed on to the overload that takes the program's arguments, so both forms know the
 * same options.
 */
#include "play/DriverOptions.h"

#include "app/CommandLine.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace tess {
namespace {

bool readSeed(std::string_view text, std::optional<std::uint64_t>& seed) {
    // emplace() supplies the number that from_chars() fills. The whole text must be used up: 12 is
    // taken, 12x and -1 are not.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed.emplace());
    return error == std::errc() && end == text.end();
}

} // namespace

DriverOptions::DriverOptions() {
    game.offscreen = true;
    game.platform.seed = 1;
    game.platform.virtualClock = parseLocalTime("2026-03-04 05:06:07");
}

std::optional<int> DriverOptions::parse(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // std::quoted keeps a quoted date and time together as one word, spaces included.
    for (std::string word; stream >> std::quoted(word);)
        words.push_back(word);
    // The pointers lead into the strings of words, so they are taken only once that vector has
    // stopped growing.
    std::vector<const char*> argv{"tessavine-play"};
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    return parse(static_cast<int>(argv.size()), argv.data());
}

std::optional<int> DriverOptions::parse(int argc, const char* const* argv) {
    CommandLine commandLine("Tessavine without a window, on a virtual clock, played by commands. \"help\" lists them.");
    addGameOptions(commandLine, game);
    commandLine.option("--seed", "N", "Seeds every random source (default: 1)",
                       [this](const std::string& text) { return readSeed(text, game.platform.seed); });
    commandLine.option("--clock", "\"2026-03-04 05:06:07\"", "The local date and time at start (default: that one)",
                       [this](const std::string& text) {
                           game.platform.virtualClock = parseLocalTime(text);
                           return game.platform.virtualClock.has_value();
                       });
    commandLine.flag("--no-guide", "Switch the tutorial off", game.noGuide);
    commandLine.flag("--strict", "Fail the first command after which the game has a problem", strict);
    commandLine.option("script", "FILE", "The commands; without it they come from standard input", script);
    return commandLine.parse(argc, argv);
}

} // namespace tess
