#pragma once

#include "engine/scene/Node.h"

namespace tess {

/// Between two steps of the main chain the player is free, and only one thing leads on. This points at it, with a few
/// words, and blocks nothing.
class GuideNudge : public Component {
public:
    /// Shows the hint that leads to a step, if one fits the screen as it is. Makes `nudge` when it is first needed.
    static void leadOn(Handle<GuideNudge>& nudge, int nextStepId);

    void hide() const { show({}, nullptr); }
    /// Null while it is hidden.
    Node* target() const;

private:
    void show(std::string_view hint, Node* target) const;
};

} // namespace tess
