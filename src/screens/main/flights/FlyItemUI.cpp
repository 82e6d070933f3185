/*
 * Credits coins at once but subtracts those still flying from the figure on the counter.
 * InitEarning picks and mutes a counter, records the amount in flight and launches the coins;
 * lateUpdate then writes the figure. The first coin to arrive starts EarningLerp, which drains the
 * amount in flight until the figure is the true one. land ends the flight, whether the drain has
 * finished or the component is disabled.
 */
#include "screens/main/flights/FlyItemUI.h"

#include "economy/AllDataMgr.h"
#include "economy/money/BigUnit.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/events/EventConst.h"
#include "framework/events/EventManager.h"
#include "framework/sound/AudioMgr.h"
#include "screens/main/flights/Bezier_FlyItem.h"
#include "screens/main/flights/Counters.h"

namespace tess {
namespace {

/// The sum over all flights, so that those that overlap agree on what a counter shows.
struct CoinsInFlight {
    BigInt amount;
};

} // namespace

TESS_COMPONENT(FlyItemUI);

void FlyItemUI::InitEarning(const BigInt& num, Vec3 startPos, RewardPanelType rewardPanelType) {
    AudioMgr::getInst().PlayEffect(Sound::kGetEarning);
    // The counter is muted before the credit, so that its own update cannot show the new sum ahead
    // of the coins.
    const Node* counter = takeCounter(rewardPanelType);
    AllDataMgr::getInst().AddEarning(num);
    if (!counter)
        return;

    txt_Earning = counter->child<Text>("Text");
    setOnItsWay(num);
    node().setActive(true);
    node().child("startImage").setPosition(startPos);
    node().child("endImage").setPosition(counter->child("Image").position());
    node().child<Text>("startImage/Amount").setText("+" + BigUnit::getUnitMorePointString(num));
    for (Bezier_FlyItem* coin : node().getAllInChildren<Bezier_FlyItem>(Search::All)) {
        coin->Init([this] {
            // Each coin carries this callback; the exchange lets only the first arrival start the
            // drain.
            if (!std::exchange(isStartLerp, true))
                startRoutine(EarningLerp());
        });
    }
    // Writes the reduced figure right away instead of waiting for the next update.
    lateUpdate();
}

Node* FlyItemUI::takeCounter(RewardPanelType rewardPanelType) {
    const auto muted = [this](Node* counter, const Event<bool>& event) {
        if (counter) {
            // Remembered only when a counter was found, so land never unmutes one that this flight
            // did not mute.
            followEvent = &event;
            EventManager::getInst().TriggerEvent(event, false);
        }
        return counter;
    };
    switch (rewardPanelType) {
    case RewardPanelType::MainScene:
        return muted(counterOn(ViewName::MainScenePanel, "bg/Up/Earning"),
                     EventConst::onMainScenePanelEarningUpdateActiveEvent);
    case RewardPanelType::Function:
        return muted(counterOn(ViewName::FunctionPanel, "Up/Earning"), EventConst::onFunctionEarningUpdateActiveEvent);
    case RewardPanelType::Knapsack:
    // The overlay's own panel stands in as the counter here. Nothing else writes to it through an
    // event, so followEvent stays null.
    case RewardPanelType::Editor: node().child("panel").setActive(true); return &node().child("panel/Earning");
    default: return nullptr;
    }
}

// Written from the true amount, so that taps and purchases during the flight show at once.
void FlyItemUI::lateUpdate() {
    if (!txt_Earning)
        return;
    // With 500 owned and 100 in flight the counter shows 400. If 450 is then spent, 50 - 100 is
    // negative and the counter shows 0.
    const BigInt arrived = AllDataMgr::getInst().curUserEarning - world().service<CoinsInFlight>().amount;
    txt_Earning->setText(BigUnit::getUnitMorePointString(std::max(arrived, BigInt(0))));
}

Routine FlyItemUI::EarningLerp() {
    constexpr int kSteps = 20;
    constexpr float kStepSeconds = 0.02F;
    // Division drops the remainder: 1050 gives steps of 52, and the 10 left after twenty steps are
    // cleared below the loop. Under 20 coins the step is 0, and the loop is skipped because it
    // would never end.
    const BigInt step = onItsWay / kSteps;
    while (step > 0 && onItsWay >= step) {
        setOnItsWay(onItsWay - step);
        co_await seconds(kStepSeconds);
    }
    setOnItsWay(0);
    lateUpdate();
    land();
}

void FlyItemUI::setOnItsWay(const BigInt& amount) {
    // Adds only the change, so the shared sum keeps the shares of other flights.
    world().service<CoinsInFlight>().amount += amount - onItsWay;
    onItsWay = amount;
}

// May run twice, after the drain and again on disabling; the second run finds nothing in flight
// and no event to send.
void FlyItemUI::land() {
    setOnItsWay(0);
    txt_Earning = nullptr;
    if (followEvent)
        EventManager::getInst().TriggerEvent(*std::exchange(followEvent, nullptr), true);
}

} // namespace tess
