/*
 * Brings the game back to its main screen. goHome() repeats a check and a step: whatIsInTheWay()
 * names the first obstacle, and once there is none a tap into the water has to earn coins as proof
 * that the tank responds. Otherwise stepHome() makes one move, to the place wayOut() finds or else
 * into the water, and waits. No plan is kept between steps; each looks at the game anew.
 */
#include "play/monkey/WayHome.h"

#include "economy/AllDataMgr.h"
#include "engine/scene/Time.h"
#include "framework/seams/Tutorial.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Platform.h"
#include "play/Commands.h"
#include "play/Pointer.h"
#include "play/WidgetPath.h"
#include "play/monkey/Hands.h"
#include "world/FishTankMgr.h"
#include "world/touch/FT_TouchController.h"

#include <fmt/format.h>

namespace tess {
namespace {

/// Enough for the whole tutorial.
constexpr int kMostSteps = 600;
// The waits alone of 600 steps come to 240 seconds.
constexpr double kStepSeconds = 0.4;

/// The ends of the paths of what closes a view.
constexpr std::string_view kWaysOut[]{"/Btn_Close",
                                      "/closeBtn",
                                      "/Btn_No",
                                      "/Btn_Skip",
                                      "/Btn_Normal",
                                      "/nomalCliamBtn",
                                      "/MaskClick",
                                      "/Btn_SaveChange",
                                      "/Btn_Back",
                                      "/Btn_Take",
                                      "MS_TreasureBoxPopout/bg/Btn_Click",
                                      "/Test/Button"};
// This ends in /Btn_Back too, so wayOut() has to leave it out by its whole path.
constexpr std::string_view kUndo = "EditorPanel/bg/Btn_Back";

/// These go by themselves, and take no presses meanwhile.
constexpr std::string_view kPassingViews[]{ViewName::TipsView, ViewName::RewardFlyView};

/// Clear of the main screen's widgets. It wanders with the time, since the treasure box may stand at any one place.
Vec2 openWater() {
    constexpr int kPlaces = 7;
    // The share of the width runs from 0.3 to 0.6: frame 10 gives 10 % 7 = 3, hence 0.45. Calls in
    // the same frame get the same point.
    return onScreen(0.3F + 0.05F * static_cast<float>(Time::frame() % kPlaces), 0.7F);
}

bool isPressable(std::string_view path) {
    const Node* node = findActiveNode(path);
    const std::optional<WidgetView> widget = node ? uiSystem().viewOf(*node) : std::nullopt;
    return widget && widget->pressable;
}

std::optional<Vec2> wayOut() {
    // A finger position, when there is one, goes before every button.
    if (const Json finger = StateKeys::find("finger")->read(); !finger.is_null())
        return flipped({finger[0].get<float>(), finger[1].get<float>()});
    std::optional<Vec2> topmost;
    for (const WidgetView& widget : pressableWidgets()) {
        const std::string path = pathOf(*widget.node);
        // Widgets come in drawing order, so the last match overwrites the earlier ones and is the
        // topmost.
        if (path != kUndo &&
            std::ranges::any_of(kWaysOut, [&path](std::string_view end) { return path.ends_with(end); }))
            topmost = widget.visible.center();
    }
    return topmost;
}

/// One of them is the one that the tutorial is showing.
void makeEveryGesture(Hands& hands) {
    const auto at = [](float x) { return onScreen(x, 0.6F); };
    hands.drag(at(0.45F), at(0.5F));
    if (platform().isPhone()) {
        // Both fingers move right together, then towards each other (the gap shrinks from 0.2 to
        // 0.1 of the width), then apart again.
        hands.dragTwo(at(0.4F), at(0.45F), at(0.55F), at(0.6F));
        hands.dragTwo(at(0.4F), at(0.45F), at(0.6F), at(0.55F));
        hands.dragTwo(at(0.45F), at(0.4F), at(0.55F), at(0.6F));
        return;
    }
    hands.play("keydown Left Alt");
    hands.drag(at(0.5F), at(0.45F));
    hands.play("keyup Left Alt");
    hands.play("wheel -1");
    hands.play("wheel 1");
}

/// Empty if nothing is.
std::string whatIsInTheWay() {
    std::vector<std::string_view> views = UIViewMgr::getInst().shownViews();
    for (const std::string_view passing : kPassingViews)
        std::erase(views, passing);
    // An empty list differs too, so a moment with no view at all is also an obstacle.
    if (views != std::vector{ViewName::MainScenePanel})
        return fmt::format("the views are [{}]", fmt::join(views, ", "));
    if (const Node* cover = uiSystem().raycast(openWater()))
        return pathOf(*cover) + " covers the tank";
    // Until that step of the tutorial is complete, a button that takes no presses does not count
    // as an obstacle.
    if (tutorial().IsCompleteGuide(kLastMainGuideStep) && !isPressable("MainScenePanel/bg/Right/RightGroup/Btn_Fish"))
        return "the main screen's buttons cannot be pressed";

    const FishTankMgr& tank = FishTankMgr::getInst();
    if (!tank.canCtrl || !tank.TouchController().canTouch)
        return "the control of the tank is off";
    if (tank.IsEditorMode() || tank.TouchController().touchEditorState() != TouchEditorState::None)
        return "the tank is still being edited";
    if (tank.State() == FishTankState::Drag)
        return "the camera is held by a drag";
    if (tank.TouchController().CacheCameraTarget())
        return "the camera follows a fish";
    return "";
}

bool aTapEarns(Hands& hands) {
    const BigInt before = AllDataMgr::getInst().curUserEarning;
    hands.tap(openWater());
    return AllDataMgr::getInst().curUserEarning > before;
}

} // namespace

void stepHome(Hands& hands) {
    if (UIViewMgr::getInst().IsAcitveView(ViewName::MS_FingerPopout))
        makeEveryGesture(hands);
    hands.tap(wayOut().value_or(openWater()));
    hands.play("wait {}", kStepSeconds);
}

void goHome(Hands& hands) {
    std::string obstacle;
    for (int step = 0; step < kMostSteps; ++step) {
        obstacle = whatIsInTheWay();
        // The tap is made only when nothing is in the way, since it might otherwise land on a
        // view.
        if (obstacle.empty() && aTapEarns(hands)) {
            // The tap into the water may have hit a fish, which the camera then follows.
            obstacle = whatIsInTheWay();
            if (obstacle.empty())
                return;
        }
        stepHome(hands);
    }
    // An empty obstacle here means that the last check passed but its tap brought no coins.
    refuse("there is no way back to the main screen: {}", obstacle.empty() ? "a tap earns nothing" : obstacle);
}

} // namespace tess
