/*
 * Replaces the scene with a fresh clone of a template, at once or through a pending operation that
 * a system advances at the start of frames. The delayed way loads the template in one frame and
 * switches in a later one, by the same call as the immediate way.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace tess {
namespace {

const Node* sceneTemplate(std::string_view name) {
    return loadTemplate("Scenes/" + std::string(name));
}

struct SceneSwitcher : System {
    std::string active;
    std::shared_ptr<SceneOperation> pending;

    void run(Phase phase) override {
        if (phase != Phase::FrameStart || !pending)
            return;
        if (pending->progress < SceneOperation::kReady) {
            sceneTemplate(pending->scene);
            pending->progress = SceneOperation::kReady;
        } else if (pending->allowActivation) {
            // Taken out of pending first, so that a switch requested while the new scene wakes is
            // kept for a later frame.
            const std::shared_ptr<SceneOperation> operation = std::move(pending);
            loadScene(operation->scene);
            operation->progress = 1;
            operation->isDone = true;
        }
    }
};

} // namespace

bool loadScene(std::string_view name) {
    // Looked up before anything is cleared, so a failed load leaves the old scene standing.
    const Node* scene = sceneTemplate(name);
    if (!scene)
        return false;
    world().service<SceneSwitcher>().active = name;
    world().clearScene();
    world().sceneRoot().plant(cloneTree(*scene)->releaseChildren());
    return true;
}

std::shared_ptr<SceneOperation> loadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<SceneOperation>();
    operation->scene = name;
    world().service<SceneSwitcher>().pending = operation;
    return operation;
}

const std::string& activeSceneName() {
    return world().service<SceneSwitcher>().active;
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    std::error_code noFolder;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(assets().locate("Scenes"), noFolder))
        if (entry.path().extension() == ".xml")
            names.push_back(entry.path().stem());
    std::ranges::sort(names);
    return names;
}

} // namespace tess
