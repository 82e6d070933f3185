#pragma once

#include <functional>
#include <memory>

// What the layers below the screens hand to a view, or ask of one.
namespace tess {

struct UserOrnamentInfo;

/// The open data of "MainScenePanel".
struct MainSceneOpenInfo {
    bool isPlayAnim = false;
};

/// The close data of "MainScenePanel".
struct MainSceneCloseInfo {
    bool isPlayAnim = false;
};

/// What the tank asks of "MainScenePanel", fetched with UIViewMgr::getView.
class IMainScenePanel {
public:
    virtual ~IMainScenePanel() = default;

    /// Gives way to the tips for following a fish, or comes back.
    virtual void onFollowTargetEvent(bool isFollowing) = 0;
};

enum class FunctionPanelOpenScrollType { None = -1, Group = 0, Fish = 1, Ornament = 2 };

/// The open data of "FunctionPanel".
struct FunctionPanelInfo {
    /// None keeps the tab that the panel had.
    FunctionPanelOpenScrollType openScrollType = FunctionPanelOpenScrollType::None;
};

/// Which controls "EditorPanel" shows.
enum class EditorPanelState { None = 0, Ornament = 1, Land = 2 };

/// The open data of "MS_ShowOrnamentEarningPopout".
struct MS_ShowOrnamentEarningPopoutInfo {
    std::shared_ptr<UserOrnamentInfo> info;
    /// Runs once, when the popout has closed itself.
    std::function<void()> callBack;
};

} // namespace tess
