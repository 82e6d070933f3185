#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A scene is the template "Scenes/" + its name, whose root's children become the top of the scene. Switching to one
// destroys every node that is not kept across scenes. A missing or broken scene is a problem, and changes nothing.
namespace tess {

/// A scene switch under way.
struct SceneOperation {
    /// Where progress stands while the scene is ready and waits for allowActivation.
    static constexpr float kReady = 0.9F;

    std::string scene;
    float progress = 0;
    /// While false, the old scene stays. The switch happens at the start of a frame.
    bool allowActivation = true;
    bool isDone = false;
};

/// Switches at once. Returns whether it did.
bool loadScene(std::string_view name);

/// Loads over the next frames, in place of any switch that is still under way.
std::shared_ptr<SceneOperation> loadSceneAsync(std::string_view name);

/// The name of the scene that was switched to last.
const std::string& activeSceneName();

/// The names of all packaged scenes, sorted.
std::vector<std::string> sceneNames();

} // namespace tess
