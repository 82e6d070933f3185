#pragma once

#include "framework/seams/ViewRecords.h"
#include "framework/ui/UIViewMgr.h"

/// For the screens that take the main screen's place, and give it back.
namespace tess::MainScene {

inline void open(bool isPlayAnim) {
    UIViewMgr::getInst().OpenPanel(ViewName::MainScenePanel, MainSceneOpenInfo{isPlayAnim});
}

inline void close(bool isPlayAnim) {
    UIViewMgr::getInst().CloseView(ViewName::MainScenePanel, MainSceneCloseInfo{isPlayAnim});
}

} // namespace tess::MainScene
