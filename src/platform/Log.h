#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// The game's log. Every function may be called from any thread, and none throws.
namespace tess::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view line);

/// Logs an error and keeps it in problems(), once however often it recurs.
void writeProblem(std::string line);

/// Every fault of our own since the start: a missing asset, child, table row, text or glyph, or an exception that
/// ended a callback. A correct game has none, whatever the player or the network does.
std::vector<std::string> problems();
void clearProblems();

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void problem(fmt::format_string<Args...> format, Args&&... args) {
    writeProblem(fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace tess::log
