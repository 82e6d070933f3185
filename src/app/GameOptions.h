#pragma once

#include "platform/Platform.h"

#include <string>

namespace tess {

class CommandLine;

/// How a game is started. The running game keeps its own as `world().service<GameOptions>()`.
struct GameOptions {
    PlatformOptions platform;
    std::string scene = "01_Loading";
    std::string server; ///< The directory endpoint; empty to stay offline.
    bool noGuide = false;
    bool verbose = false;
    bool offscreen = false;
};

/// Offers the options that the game and its play driver have in common. Parsing writes them into `options`.
void addGameOptions(CommandLine& commandLine, GameOptions& options);

} // namespace tess
