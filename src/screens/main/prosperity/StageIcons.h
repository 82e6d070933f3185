#pragma once

#include "config/rows/ProsperityInfo.h"
#include "engine/scene/Node.h"

/// The pictures of a stage of prosperity, which the widget and the panel show alike.
namespace tess::StageIcons {

inline std::string badge(const ProsperityInfo& stage) {
    return "Icon/Prosperity/" + stage.achieveIconPath;
}

inline std::string reward(const ProsperityInfo& stage) {
    return "Icon/Prosperity/" + stage.giftIconPath;
}

/// Of the children "icon" and "iconBig", shows and gives the one for the size of the stage's reward.
inline Node& showFrame(const Node& parent, const ProsperityInfo& stage) {
    const bool isBig = stage.sizeType != 0;
    parent.child("icon").setActive(!isBig);
    parent.child("iconBig").setActive(isBig);
    return parent.child(isBig ? "iconBig" : "icon");
}

} // namespace tess::StageIcons
