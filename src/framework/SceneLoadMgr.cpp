/*
 * Loads the next scene with activation held back, waits for canLoad, lets the scene in, runs the
 * callback, and closes the loading screen once the tank is loaded. SceneLoad is a separate path
 * that calls loadScene directly and touches none of this state.
 */
#include "framework/SceneLoadMgr.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Scenes.h"
#include "framework/GameMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Log.h"

namespace tess {

TESS_COMPONENT(SceneLoadMgr);
TESS_COMPONENT(SceneLoad);

void SceneLoadMgr::LoadScene(std::string_view sceneName, std::function<void()> callback) {
    if (isLoading) {
        log::warning("异步加载场景{}失败，当前正在加载场景", sceneName);
        return;
    }
    UIViewMgr::getInst().onReleaseAllView();
    // Cleared for each switch, since a true left over from the one before would release the new
    // scene at once.
    canLoad = false;
    // The routine outlives this call, so it gets its own copy of the name instead of a view.
    startRoutine(load(std::string(sceneName), std::move(callback)));
}

Routine SceneLoadMgr::load(std::string sceneName, std::function<void()> callback) {
    isLoading = true;
    asyneLoad = loadSceneAsync(sceneName);
    asyneLoad->allowActivation = false;
    UIViewMgr::getInst().OpenPanel(ViewName::LoadingPanel, asyneLoad);
    co_await until([this] { return canLoad; });
    co_await endOfFrame();

    // Lowered before the callback runs, so that the callback may itself ask for another switch.
    isLoading = false;
    asyneLoad->allowActivation = true;
    co_await endOfFrame();

    if (callback)
        guarded("setting up a scene", callback);
    co_await until([] { return GameMgr::getInst().IsLoadedFishTankMagr(); });
    // A switch that was asked for meanwhile needs the screen to open its gate.
    if (!isLoading)
        UIViewMgr::getInst().CloseView(ViewName::LoadingPanel);
}

void SceneLoad::LoadScene(std::string_view name) {
    loadScene(name);
}

bool SceneLoad::onMessage(std::string_view name, std::string_view argument) {
    if (name != "LoadScene")
        return false;
    LoadScene(argument);
    return true;
}

} // namespace tess
