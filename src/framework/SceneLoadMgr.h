#pragma once

#include "framework/SingletonOfMono.h"

#include <functional>
#include <memory>
#include <string>

namespace tess {

struct SceneOperation;

/// Switches scenes behind the loading screen. The new scene is held back until that screen's bar is full, and the
/// screen stays until the tank reports that it has been built.
class SceneLoadMgr : public SingletonOfMono<SceneLoadMgr> {
public:
    /// Set by the loading screen: the new scene may come.
    bool canLoad = false;

    /// Releases every other view, opens the loading screen, and runs `callback` once the scene is active.
    /// While another switch is being held back, it only logs a warning.
    void LoadScene(std::string_view sceneName, std::function<void()> callback);

    /// The latest switch; null before the first.
    const std::shared_ptr<SceneOperation>& AsyneLoad() const { return asyneLoad; }

private:
    Routine load(std::string sceneName, std::function<void()> callback);

    std::shared_ptr<SceneOperation> asyneLoad;
    bool isLoading = false;
};

/// Lets a control of a template switch scenes at once, without the loading screen: the message "LoadScene".
class SceneLoad : public Component {
public:
    static void LoadScene(std::string_view name);

    bool onMessage(std::string_view name, std::string_view argument) override;
};

} // namespace tess
