#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/Game.h"
#include "platform/Message.h"
#include "platform/QuitSignals.h"

#include <cstdlib>

namespace tess {
namespace {

/// Why the game could not start or go on, if so. By then its window is gone and its data folder free again.
std::optional<std::string> play(const GameOptions& options) {
    try {
        Game game(options);
        runFrameLoop(game);
        game.quit();
        return platform().failure();
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace
} // namespace tess

int main(int argc, char** argv) {
    tess::GameOptions options;
    tess::CommandLine commandLine("Tessavine, an idle aquarium.");
    addGameOptions(commandLine, options);
    if (const std::optional<int> exitCode = commandLine.parse(argc, argv))
        return *exitCode;

    tess::QuitSignals::catchThem();
    if (const std::optional<std::string> failure = tess::play(options)) {
        tess::showMessage(*failure);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
