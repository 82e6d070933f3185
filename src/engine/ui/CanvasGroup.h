#pragma once

#include "engine/scene/Component.h"

namespace tess {

/// Fades, disables or lets presses through a whole subtree. Groups multiply. A subtree that is faded out costs nothing
/// to draw, but still takes presses.
class CanvasGroup : public Component {
public:
    static void describe(Attributes& attributes);

    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    /// Draws the subtree without its colours.
    bool grey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool grey_ = false;
};

} // namespace tess
