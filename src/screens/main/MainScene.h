#pragma once

#include "framework/seams/ViewRecords.h"
#include "framework/ui/UIViewMgr.h"

#include <algorithm>
#include <array>

/// For the screens that take the main screen's place, and give it back.
namespace tess::MainScene {

inline constexpr std::array kStandIns{ViewName::FunctionPanel,  ViewName::EditorPanel,   ViewName::CameraPanel,
                                      ViewName::KnapsackPanel,  ViewName::ActivityPanel, ViewName::ShopPanel,
                                      ViewName::ProsperityPanel};

/// Whether one of them is shown, and so will open the main screen when it goes.
inline bool isReplaced() {
    return std::ranges::any_of(kStandIns,
                               [](std::string_view view) { return UIViewMgr::getInst().IsAcitveView(view); });
}

inline void open(bool isPlayAnim) {
    UIViewMgr::getInst().OpenPanel(ViewName::MainScenePanel, MainSceneOpenInfo{isPlayAnim});
}

inline void close(bool isPlayAnim) {
    UIViewMgr::getInst().CloseView(ViewName::MainScenePanel, MainSceneCloseInfo{isPlayAnim});
}

} // namespace tess::MainScene
