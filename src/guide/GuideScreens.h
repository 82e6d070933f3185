#pragma once

#include "engine/scene/Node.h"

#include <string_view>

/// What the tutorial needs to know of the screens as a whole.
namespace tess::GuideScreens {

/// Whether a view is shown, with no other beside it but the tutorial's overlay.
bool isAlone(std::string_view viewName);

/// Whether the tank is playing a show, or following a fish.
bool isPlayerBusy();

/// Whether a control is on the screen, and a press would reach it and do something.
bool isUsable(const Node& widget);

/// Does what a click on a widget does.
void press(Node& widget);

} // namespace tess::GuideScreens
