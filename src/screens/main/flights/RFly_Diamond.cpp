/*
 * Sends diamond icons to a counter while the counter's figure climbs to a total that already
 * includes them. Init starts the icons and DiamondLerp side by side; they are matched by timing
 * alone, since no icon reports its arrival to the routine. While counting, the figure is the owned
 * amount less what is still on its way. land closes the flight by dropping the raised canvas and
 * sending the update event.
 */
#include "screens/main/flights/RFly_Diamond.h"

#include "economy/AllDataMgr.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/events/EventConst.h"
#include "framework/events/EventManager.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/TweenerUtils.h"
#include "screens/main/flights/Counters.h"
#include "screens/main/hud/Bump.h"

namespace tess {
namespace {

// One icon for two diamonds, within limits: 1 gives 1, 7 gives 3 and 50 gives 10.
int iconsFor(int count) {
    constexpr int kMostIcons = 10;
    return std::clamp(count / 2, 1, kMostIcons);
}

Node* diamondCounter(RewardPanelType rewardPanelType) {
    switch (rewardPanelType) {
    case RewardPanelType::MainScene: return counterOn(ViewName::MainScenePanel, "bg/Up/Diamond");
    case RewardPanelType::Function: return counterOn(ViewName::FunctionPanel, "Up/Diamond");
    case RewardPanelType::Shop: return counterOn(ViewName::ShopPanel, "Diamond");
    default: return nullptr;
    }
}

} // namespace

TESS_COMPONENT(RFly_Diamond);

void RFly_Diamond::Init(int count, Vec3 startPos, RewardPanelType rewardPanelType) {
    constexpr float kScatter = 20;
    constexpr float kBumpSize = 1.3F;
    constexpr float kBumpSeconds = 0.2F;

    AudioMgr::getInst().PlayEffect(Sound::kGetDiamond);
    Node* counter = diamondCounter(rewardPanelType);
    // isFlying is still false here, so a later onDisable does not send the event again.
    if (!counter)
        return land();
    if (rewardPanelType == RewardPanelType::Shop)
        lift(*counter);
    isFlying = true;
    startRoutine(DiamondLerp(counter->child<Text>("Text"), count));

    // Held as a handle and tested on arrival, because the counter may be gone by the time an icon
    // gets there.
    const Handle<Node> target = counter->child("Image");
    for (int icon = iconsFor(count); icon > 0; --icon) {
        Node& diamond = instantiate(node().child("Diamond"), &node());
        TweenerUtils::PlayExploreUI(diamond, startPos, target->position(), kScatter, [target] {
            if (target)
                bump(*target, kBumpSize, kBumpSeconds);
        });
    }
}

// The canvas gives the counter a sorting order of its own, and land takes it off again.
void RFly_Diamond::lift(Node& counter) {
    constexpr int kAboveOverlay = 11;
    hightLight = counter.getOrAdd<Canvas>();
    hightLight->setOverrideSorting(true);
    hightLight->setSortingOrder(kAboveOverlay);
}

Routine RFly_Diamond::DiamondLerp(Handle<Text> txt_Diamond, int count) {
    constexpr float kFirstArrival = 0.7F;
    constexpr float kStepSeconds = 0.05F;

    co_await seconds(kFirstArrival);
    // For 25 diamonds there are 10 icons and the step is 2: twelve steps leave 1, and the
    // thirteenth takes that last one. The floor of 1 makes sure the loop advances. It also ends
    // early if the counter's text disappears.
    const int step = std::max(1, count / iconsFor(count));
    for (int onItsWay = count; onItsWay > 0 && txt_Diamond;) {
        onItsWay -= std::min(step, onItsWay);
        txt_Diamond->setText(std::to_string(std::max(0, AllDataMgr::getInst().curUserDiamond - onItsWay)));
        co_await seconds(kStepSeconds);
    }
    land();
}

// Covers a flight that is cut short; after a finished one isFlying is false and nothing is sent
// twice.
void RFly_Diamond::onDisable() {
    if (isFlying)
        land();
}

void RFly_Diamond::land() {
    isFlying = false;
    if (hightLight)
        hightLight->removeFromNode();
    EventManager::getInst().TriggerEvent(EventConst::onSelfDiamondUpdateEvent);
}

} // namespace tess
