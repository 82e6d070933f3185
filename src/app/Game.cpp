/*
 * Builds one run of the game in member order, loads its first scene, and then hands each frame to
 * the device and the scene. Time that passes during a pause is added up and given to the scene
 * with the first frame after it. Once the device has failed, pausing and quitting do nothing, so
 * neither saves preferences.
 */
#include "app/Game.h"

#include "engine/scene/Scenes.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/StartupError.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace tess {
namespace {

// The list of scenes is checked before loading, so missing files and a mistyped name get messages
// of their own; the logged problems are quoted only for a known scene that fails to load.
void loadFirstScene(const std::string& name) {
    const std::vector<std::string> known = sceneNames();
    if (known.empty())
        throw StartupError(fmt::format("The game's files are missing from {}.", platform().assetFolder().string()));
    if (std::ranges::find(known, name) == known.end())
        throw StartupError(fmt::format("There is no scene \"{}\". The scenes are: {}.", name, fmt::join(known, ", ")));
    if (!loadScene(name))
        throw StartupError(
            fmt::format("The scene \"{}\" cannot be loaded: {}", name, fmt::join(log::problems(), "\n")));
}

} // namespace

Game::Game(const GameOptions& options)
    : device(options.platform), logFile(device.dataFolder(), options.verbose),
      screen({.size = options.platform.screenSize, .offscreen = options.offscreen}) {
    log::info("Tessavine {} starts in {}", kAppVersion, options.scene);
    device.setScreenSize(screen.pixelSize());
    // StartUp reads the options from the world, so they have to be there before the first scene
    // loads.
    scene.service<GameOptions>() = options;
    loadFirstScene(options.scene);
}

void Game::frame(double seconds, const std::function<void()>& draw) {
    if (paused) {
        device.clock().advance(seconds);
        secondsAway += seconds;
        return;
    }
    device.beginFrame(seconds);
    // The exchange empties the sum as it is used: after 3 s away, a frame of 0.016 s gives the
    // scene 3.016 s and the next frame only its own time. The device gets the bare frame time,
    // because its clock already advanced during the pause.
    scene.frame(static_cast<float>(seconds + std::exchange(secondsAway, 0)), draw);
}

void Game::setPaused(bool pause) {
    // The exchange stores the new state and compares it with the old one in a single step. After a
    // failure it is not reached, so the state stays as it was.
    if (device.failure() || std::exchange(paused, pause) == pause)
        return;
    log::info("{}", pause ? "Paused" : "Resumed");
    scene.notifyPause(pause);
    if (pause) {
        device.input().sendCancel();
        device.savePreferences();
    }
}

void Game::quit() {
    if (device.failure())
        return;
    log::info("Quitting");
    scene.notifyQuit();
    device.savePreferences();
}

} // namespace tess
