#pragma once

#include "app/GameOptions.h"

#include <optional>
#include <string>

namespace tess {

/// The options of tessavine-play. By default nothing in them depends on when or where it runs.
struct DriverOptions {
    DriverOptions();

    /// Reads a line such as `--no-guide --size 800x600`, or the program's arguments. Answers as CommandLine does.
    std::optional<int> parse(const std::string& line);
    std::optional<int> parse(int argc, const char* const* argv);

    GameOptions game;
    std::string script;
    bool strict = false;
};

} // namespace tess
