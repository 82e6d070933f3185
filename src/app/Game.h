#pragma once

#include "app/GameOptions.h"
#include "engine/scene/World.h"
#include "platform/LogFile.h"
#include "platform/Window.h"

namespace tess {

/// One run of the game, from the first scene to the last save. Whoever owns it supplies the frames and the input: the
/// frame loop in real time, or the play driver. There is one at a time, and nothing of it is left for the next.
/// The constructor throws StartupError.
class Game {
public:
    explicit Game(const GameOptions& options);

    Window& window() { return screen; }

    /// Runs the frame that comes `seconds` after the last. While the game is paused only the time passes.
    void frame(double seconds, const std::function<void()>& draw = {});

    /// Pausing saves. The game is told only of a change, so it hears of no resume at launch.
    void setPaused(bool pause);
    bool isPaused() const { return paused; }

    /// Whether the player has asked to quit, or the game cannot go on.
    bool wantsToEnd() const { return device.quitRequested() || device.failure(); }
    /// Saves, unless the game has failed. Destroying a game without this is like pulling the plug.
    void quit();

private:
    Platform device;
    LogFile logFile;
    Window screen;
    World scene;
    bool paused = false;
    double secondsAway = 0;
};

} // namespace tess
