/*
 * Advances the phone's ad player and mirrors it on screen. AdScreen puts up a card once the player
 * is playing; the card then moves the player on each frame, redraws the time left and destroys
 * itself when play has ended, whether by time or by the skip button.
 */
#include "services/ads/AdCard.h"

#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/phone/Phone.h"
#include "services/device/PlatformHelper.h"

#include <cmath>

namespace tess {
namespace {

// The time that the app spent in the background does not count as watched.
constexpr float kLongestStep = 0.25F;

} // namespace

TESS_COMPONENT(AdCard);
TESS_COMPONENT(AdScreen);

void AdCard::awake() {
    bar = node().child<Image>("Bar/Fill");
    countdown = node().child<Text>("Bar/Text");
    node().child<Button>("Btn_Skip").onClick.connect([] { phone().adPlayer.skip(); });
    showTimeLeft();
}

void AdCard::lateUpdate() {
    phone().adPlayer.advance(std::min(Time::unscaledDelta(), kLongestStep));
    if (phone().adPlayer.isPlaying())
        showTimeLeft();
    else
        node().destroy();
}

void AdCard::showTimeLeft() const {
    const float left = phone().adPlayer.secondsLeft();
    bar->setFillAmount(1 - left / AdPlayer::kLength);
    // Rounded up, so 4.2 seconds read as 5 and 0 appears only when nothing is left.
    countdown->setText(std::to_string(static_cast<int>(std::ceil(left))));
}

void AdScreen::update() {
    if (phone().adPlayer.isPlaying() && !card)
        card = instantiate("Prefabs/UI/AdCard", world().find("UICanvas"));
}

} // namespace tess
