#pragma once

#include "engine/scene/Node.h"
#include "guide/steps/GestureWatch.h"

#include <span>
#include <vector>

namespace tess {

/// What one step of the tutorial points at and does. How it is presented, and what is said, is in its row of the guide
/// table. The functions may be null; those that look for widgets give nothing while these are not there.
struct GuideScript {
    int id = 0;

    /// Prepares the screen as the step starts.
    void (*onGuideEnter)() = nullptr;
    /// The widget to press, or to point at.
    Node* (*target)() = nullptr;
    /// Further widgets to show above the blocker.
    std::vector<Node*> (*highlights)() = nullptr;
    Gesture gesture = Gesture::None;
    /// What it says on a desktop instead, where the mouse makes the gesture; 0 is what its row says.
    int mouseTextId = 0;
    /// It speaks of something in the tank, which the blocker must not shade.
    bool showsTank = false;
    /// Runs when the step is over, however it ended.
    void (*afterwards)() = nullptr;

    /// The step that this one opens, or 0 where the game asks for the next.
    int successor = 0;
    float successorDelay = 0;

    /// It stands back while a popout or another panel is up.
    bool needsClearMainScreen = false;
    /// Only the player's taps on the tank lead to it.
    bool waitsForTaps = false;
    /// The steps whose targets, pressed in turn, lead from the main screen to this step's screen.
    std::vector<int> wayBack;
    /// Whether its chain can go on here after a restart. Null is yes.
    bool (*canResume)() = nullptr;

    bool isResumable() const { return !canResume || canResume(); }
};

/// In the order of their ids.
std::span<const GuideScript> guideScripts();
/// Null for an id that is no step.
const GuideScript* findGuideScript(int id);

} // namespace tess
