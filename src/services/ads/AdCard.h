#pragma once

#include "engine/scene/Component.h"

namespace tess {

class Image;
class Text;

/// What the stand-in ad services show in place of a video: a card over the whole screen, with the time that is left
/// and a button to skip it. It lasts as long as their AdPlayer plays.
class AdCard : public Component {
public:
    void awake() override;
    /// Late, so that the ad manager hands the reward over in the frame after the ad's end.
    void lateUpdate() override;

private:
    void showTimeLeft() const;

    Handle<Image> bar;
    Handle<Text> countdown;
};

/// Puts an AdCard up whenever a stand-in ad starts.
class AdScreen : public Component {
public:
    void update() override;

private:
    Handle<Node> card;
};

} // namespace tess
