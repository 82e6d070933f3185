#pragma once

#include "app/Game.h"
#include "platform/Folders.h"
#include "play/DriverOptions.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>

namespace tess {

/// A game that is played by commands, on a virtual clock. Without a data folder in the options it plays in a temporary
/// one, never in the user's. The constructor runs the first frame, or throws StartupError.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit Driver(DriverOptions options);

    /// Carries a line out and answers {"ok":true,...} or {"ok":false,"error":...}; null if it holds no command.
    nlohmann::json execute(std::string_view line);

    /// Refuses once the game has ended.
    Game& game();
    /// Refuses also while the game is paused.
    Input& input();

    /// Stops early if the game ends itself, and refuses if it fails.
    void runFrames(long count, const std::function<void()>& draw = {});
    void runSeconds(double seconds);
    /// Runs frames until a condition holds, and answers false if it has not in 30 s.
    bool runUntil(const std::function<bool()>& condition);

    /// Quits, and starts a fresh game on the same data folder and clock, `secondsAway` later.
    void restart(double secondsAway = 0);
    /// Ends the game without saving, and starts again likewise.
    void crash();
    /// Saves and ends the game. No command should follow.
    void quit();
    bool hasQuit() const { return hasQuit_; }
    /// The game has stopped with a message for the player.
    bool hasFailed() const { return hasFailed_; }

private:
    void start();
    void end(bool save);

    DriverOptions options_;
    std::optional<TemporaryFolder> temporaryData_;
    std::optional<Game> game_;
    bool hasQuit_ = false;
    bool hasFailed_ = false;
};

} // namespace tess
