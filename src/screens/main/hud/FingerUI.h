#pragma once

#include "engine/scene/Node.h"
#include "framework/seams/HintFingers.h"

#include <vector>

namespace tess {

/// A screen's hint finger. It keeps its child "Finger" on the target of the current hint, and hides it while the screen
/// has no such target in view or another view covers it.
class FingerUI : public Component {
public:
    struct Target {
        Click_FingerType kind;
        Handle<Node> node;
    };

    void Init(std::vector<Target> screenTargets);

    /// Takes up the next hint, if none is shown. Once a second.
    void updateFingerUI();
    /// Ends a hint that the player has followed, if it is the one shown.
    void closeFinger(Click_FingerType kind);
    void setShown(bool shown) const { node().setActive(shown); }

    void lateUpdate() override;

private:
    /// Whether a press at this point would land on a view other than the finger's own.
    bool isCovered(Vec3 point) const;

    std::vector<Target> targets;
    Handle<Node> go_Finger;
};

} // namespace tess
