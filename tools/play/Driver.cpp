/*
 * Owns one game at a time and turns command lines into JSON answers. execute() hands a line to
 * carryOut(), and an exception thrown on the way becomes an error answer. Commands advance the
 * game through runFrames(), which also notices when the game wants to end. start() and end()
 * bracket each game, and the virtual clock passes from one to the next through options_.
 */
#include "play/Driver.h"

#include "platform/Log.h"
#include "platform/StartupError.h"
#include "play/Commands.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace tess {
namespace {

constexpr double kPatienceSeconds = 30;

void carryOut(Call call) {
    const std::string name = call.arguments.word();
    const Command* command = Commands::find(name);
    if (!command)
        refuse("there is no command \"{}\"; \"help\" lists them", name);
    // Called only for its refusal, and before the arguments are looked at, so a misused command
    // also reports that the game has ended.
    if (!command->worksAfterEnd)
        call.driver.game();
    try {
        if (command->arguments.empty())
            call.arguments.end();
        command->run(call);
    } catch (const UsageError& error) {
        refuse("{}; usage: {} {}", error.what(), command->name, command->arguments);
    }
}

} // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
    // A run at many times real speed is nothing to listen to.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    log::clearProblems();
    // The folder is a member declared before game_, so it is destroyed after the game that writes
    // to it.
    if (options_.game.platform.dataFolder.empty())
        options_.game.platform.dataFolder = temporaryData_.emplace().path();
    start();
}

Json Driver::execute(std::string_view line) {
    Arguments arguments(line);
    if (arguments.empty())
        return nullptr;
    try {
        Json answer{{"ok", true}};
        carryOut({*this, arguments, answer});
        if (const auto problems = log::problems(); options_.strict && !problems.empty())
            refuse("the game has problems: {}", fmt::join(problems, "; "));
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Game& Driver::game() {
    if (!game_)
        refuse("the game has ended");
    return *game_;
}

Input& Driver::input() {
    if (game().isPaused())
        refuse("the game is paused");
    return platform().input();
}

void Driver::runFrames(long count, const std::function<void()>& draw) {
    for (; count > 0 && !game().wantsToEnd(); --count)
        game_->frame(kFrameSeconds, draw);
    if (!game().wantsToEnd())
        return;
    // Copied out first, because end() destroys the game.
    const std::optional<std::string> failure = platform().failure();
    end(true);
    hasFailed_ = failure.has_value();
    if (failure)
        throw StartupError(*failure);
}

void Driver::runSeconds(double seconds) {
    // The margin keeps a whole number of frames from being rounded up to one more.
    runFrames(std::lround(std::ceil(seconds / kFrameSeconds - 1e-3)));
}

bool Driver::runUntil(const std::function<bool()>& condition) {
    // 30 s make 1800 frames. The condition is tested before the first frame and once more after
    // the last.
    for (long frames = std::lround(kPatienceSeconds / kFrameSeconds); !condition(); --frames) {
        if (frames == 0)
            return false;
        runFrames(1);
        // The game ended itself during that frame, so the condition must not be asked again.
        if (!game_)
            return false;
    }
    return true;
}

void Driver::restart(double secondsAway) {
    // end() stores the time reached in virtualClock, so the time away has to be added after it and
    // before start().
    end(true);
    *options_.game.platform.virtualClock += std::chrono::milliseconds(std::llround(secondsAway * 1000));
    start();
}

void Driver::crash() {
    end(false);
    start();
}

void Driver::quit() {
    end(true);
    hasQuit_ = true;
}

void Driver::start() {
    hasQuit_ = hasFailed_ = false;
    game_.emplace(options_.game);
    runFrames(1);
}

void Driver::end(bool save) {
    if (!game_)
        return;
    if (save)
        game_->quit();
    // Read after the save and before the game goes. Without a game this is not reached, and the
    // time of the last end stays.
    options_.game.platform.virtualClock = platform().clock().now();
    game_.reset();
}

} // namespace tess
