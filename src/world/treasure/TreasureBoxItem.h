#pragma once

#include "engine/scene/Node.h"

namespace tess {

/// The chest on the treasure box's land. It takes the player's taps, and makes the automatic ones of the first skill.
class TreasureBoxItem : public Component {
public:
    void onClick();

    void awake() override;

private:
    void startAutoClick();
    Routine autoClick();

    Handle<Node> tr_skill1;
    TaskId autoClickCor{};
};

} // namespace tess
