/*
 * Steers the tank camera with mouse, keys and fingers and checks where it comes to rest. Most
 * tests go through CameraJourney, which compares the camera's target, angles and distance with
 * those after the step before, so steps add up and their order matters. The later tests cover
 * requests made by code, the island editor, and following a fish.
 */
#include "Journey.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameMgr.h"
#include "play/FullTank.h"
#include "play/Pointer.h"
#include "play/WidgetPath.h"
#include "world/FishTankMgr.h"
#include "world/camera/CM_MobileCtrl.h"
#include "world/camera/FT_CameraController.h"
#include "world/fish/FT_SmallFishController.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/LandEntity.h"

#include <fmt/core.h>

namespace tess {
namespace {

// Serves for positions, distances and angles alike.
constexpr float kSlack = 0.02F;
/// How far a pixel pans on the driver's screen.
constexpr float kPan = 0.02F * 1872 / 1280;

FT_CameraController& camera() {
    return FishTankMgr::getInst().CameraController();
}

/// A game with one island, and what its camera has done since it was last asked, once it has come to rest.
class CameraJourney : public Journey {
public:
    // Everything starts at zero, so a test names only what should change, and whatever it leaves
    // out is checked to have stayed still.
    struct Change {
        Vec3 target{0};
        float yaw = 0;
        float pitch = 0;
        float distance = 0;
    };

    // Three seconds let the camera settle on the new island before its place is noted.
    explicit CameraJourney(const std::string& profile = "desktop") : Journey("--no-guide --profile " + profile) {
        furnishIslands(*this, 1, 0, 1);
        runSeconds(3);
        before = camera().getPreCameraPos();
    }

    // Plays the script, waits for the camera to come to rest, and compares it with the last noted
    // place. That place is then moved on, so each call expects only its own change.
    void expectAfter(std::string_view script, const Change& expected) {
        SCOPED_TRACE(script);
        play(script);
        runSeconds(3);
        const PreCameraPos now = camera().getPreCameraPos();
        EXPECT_LT(glm::distance(now.curTargetPos - before.curTargetPos, expected.target), kSlack);
        // Takes the shorter way round, so that a turn past the end of the circle is not read as
        // almost a full one.
        EXPECT_NEAR(deltaAngle(before.curAngelY, now.curAngelY), expected.yaw, kSlack);
        EXPECT_NEAR(now.curAngelX - before.curAngelX, expected.pitch, kSlack);
        EXPECT_NEAR(now.distance - before.distance, expected.distance, kSlack);
        const Node& eye = camera().node();
        // The stored numbers must fit the real node: going forward from the eye by the distance
        // has to end at the target.
        EXPECT_LT(glm::distance(eye.position() + eye.forward() * now.distance, now.curTargetPos), kSlack);
        before = now;
    }

    PreCameraPos before;
};

// The camera starts out looking along -z, so that its right is -x.
TEST(TankCamera, ObeysTheMouse) {
    CameraJourney journey;
    EXPECT_EQ(journey.before.distance, 6);
    // 100 pixels right and 40 down move the target by about 2.93 along x and -1.17 along z.
    journey.expectAfter("drag 600 300 700 340", {.target = {100 * kPan, 0, -40 * kPan}});
    journey.expectAfter("wheel -3", {.distance = 3});
    // The distance is 6 + 3 = 9 by now, and 50 more would make 59. It stops at 17, which is 8
    // further.
    journey.expectAfter("wheel -50", {.distance = 8});
    // The near end is 1, so from 17 the change is -16.
    journey.expectAfter("wheel 50", {.distance = -16});
    // Turning takes 0.25 for each pixel across and 0.12 for each pixel down: 100 and 50 pixels
    // make 25 and 6.
    journey.expectAfter("keydown Left Alt\n drag 600 300 700 350\n keyup Left Alt", {.yaw = 25, .pitch = 6});
    // 250 pixels up would take 30 off the pitch, but it stops at 10.
    journey.expectAfter("keydown Left Alt\n drag 600 450 600 200\n keyup Left Alt",
                        {.pitch = 10 - journey.before.curAngelX});
}

// Many desktops move the window on Alt and a drag, so the right button turns the view as well.
TEST(TankCamera, TurnsByTheRightButtonAsByAltAndTheLeft) {
    const std::string rightDrag = "down 600 300 right\n move 650 320 right\n move 700 340 right\n up 700 340 right";
    // 40 pixels down at 0.12 each give the pitch of 4.8.
    const CameraJourney::Change turn{.yaw = 25, .pitch = 4.8F};
    const std::pair<std::string, CameraJourney::Change> cases[] = {
        {"drag 600 300 700 340", {.target = {100 * kPan, 0, -40 * kPan}}},
        {"keydown Left Alt\n drag 600 300 700 340\n keyup Left Alt", turn},
        {rightDrag, turn},
        {"keydown Left Alt\n" + rightDrag + "\n keyup Left Alt", turn},
        // The left button held beside the right one does not pan.
        {"down 600 300\n" + rightDrag + "\n up 700 340", turn},
    };
    CameraJourney journey;
    // All cases run in one game, so a button or key that one of them left held would spoil the
    // next.
    for (const auto& [script, change] : cases)
        journey.expectAfter(script, change);
}

// In an empty tank, where nothing else earns. On a phone the two make gestures, which are not taps.
TEST(TankCamera, TheRightButtonAndTheWheelPressNothing) {
    for (const char* profile : {"desktop", "phone"}) {
        SCOPED_TRACE(profile);
        Journey journey(fmt::format("--no-guide --profile {}", profile));
        journey.play("enter");
        const Vec2 shop =
            flipped(findActiveNode("MainScenePanel/bg/Left/Btn_Shop")->require<RectTransform>().screenRect().center());
        // One point lies on a button, and the other over the open tank.
        for (const Vec2& point : {shop, Vec2(640, 400)})
            journey.play(fmt::format("down {0} {1} right\n wait 0.05\n up {0} {1} right\n wait 1\n wheel 1\n wait 1",
                                     point.x, point.y));
        // A press taken for a tap would have earned coins in the tank or opened the shop.
        EXPECT_EQ(journey.state("coins"), "0");
        EXPECT_EQ(journey.state("views"), nlohmann::json::array({"MainScenePanel"}));
    }
}

TEST(TankCamera, ObeysOneFingerAndTwo) {
    CameraJourney journey("phone");
    // Each finger moves 50 pixels, and the view pans as far as 100 would by the mouse.
    journey.expectAfter("drag-two 500 300 550 300 700 300 750 300", {.target = {100 * kPan, 0, 0}});
    // The gap between the fingers shrinks from 300 to 100 pixels, and 0.04 a pixel makes 8. The
    // next step widens it from 100 to 200, for -4.
    journey.expectAfter("drag-two 500 300 600 300 800 300 700 300", {.distance = 8});
    journey.expectAfter("drag-two 600 300 550 300 700 300 750 300", {.distance = -4});
    journey.expectAfter("drag 600 300 500 350", {.yaw = -25, .pitch = 6});
    // The finger that is left of two carries on from where it is.
    journey.expectAfter("down 400 300\n down 800 300 1\n up 400 300\n wait 0.1\n move 840 300 1\n up 840 300 1",
                        {.yaw = 10});
}

// On a phone the mouse makes what a finger cannot: the wheel pinches two fingers, and a right drag moves them together.
TEST(TankCamera, ObeysTheMouseInPlaceOfTwoFingersOnAPhone) {
    CameraJourney journey("phone");
    const Vec2 shop =
        flipped(findActiveNode("MainScenePanel/bg/Left/Btn_Shop")->require<RectTransform>().screenRect().center());
    // The distance goes from 6 to 2, then 16, then 12, within the limits of 1 and 17, so no step
    // is cut short. The right drag covers 50 pixels but pans like 100, as two fingers do. In the
    // last case the pointer is on a button, and the wheel must then move nothing.
    const std::pair<std::string, CameraJourney::Change> cases[] = {
        {"move 640 360\n wheel 4", {.distance = -4}},
        // Further than the fingers can close in one go.
        {"wheel -14", {.distance = 14}},
        {"wheel 3\n wheel 3\n wheel -2", {.distance = -4}},
        {"down 600 300 right\n move 650 300 right\n up 650 300 right", {.target = {100 * kPan, 0, 0}}},
        // The left button is still one finger.
        {"drag 600 300 500 350", {.yaw = -25, .pitch = 6}},
        {fmt::format("move {} {}\n wheel 3", shop.x, shop.y), {}},
    };
    for (const auto& [script, change] : cases)
        journey.expectAfter(script, change);
}

TEST(TankCamera, TheOtherPhoneSchemePansTwistsAndTilts) {
    CameraJourney journey("phone");
    // Replaces the control that the phone profile chose. The new one is given its starting place
    // by hand.
    camera().cM_BaseCtrl = camera().node().add<CM_MobileCtrl>();
    camera().cM_BaseCtrl->Init(FishTankMgr::getInst().node().child("StartPos"));
    journey.expectAfter("drag 600 300 700 300", {.target = {100 * kPan, 0, 0}});
    // Fingers that move in opposite directions turn the view, and in the next step two that both
    // move up tilt it.
    journey.expectAfter("drag-two 500 350 500 250 700 250 700 350", {.yaw = 20});
    journey.expectAfter("drag-two 500 400 500 300 700 375 700 325", {.pitch = 6});
}

TEST(TankCamera, DoesNotJumpByWhatThePointerDidWhileItWasNotListening) {
    CameraJourney journey;
    journey.play("down 500 300");
    FishTankMgr::getInst().canCtrl = false;
    // 300 pixels go by while control is off. Only the 10 that follow may pan the view.
    journey.play("move 800 300");
    FishTankMgr::getInst().canCtrl = true;
    journey.expectAfter("wait 0.1\n move 810 300\n up 810 300", {.target = {10 * kPan, 0, 0}});
}

TEST(TankCamera, HonoursRequestsWithinItsLimits) {
    CameraJourney journey;
    const PreCameraPos start = journey.before;
    // The place that restoreCameraPos goes back to further down.
    GameMgr::getInst().curPreCameraPos = start;

    // The point asked for lies outside the tank's limits, so the target stops at 50 and -38 and
    // keeps its own height. The distance of 17 is allowed, which is 11 more than at the start.
    camera().setCameraFollow({80, 5, -60}, 17);
    // The pitch is held at 45, so the drag that follows, 100 pixels down, does not change it.
    camera().setLimitedAngleY(45);
    journey.expectAfter("keydown Left Alt\n drag 600 300 600 400\n keyup Left Alt\n wait 1",
                        {.target = Vec3(50, start.curTargetPos.y, -38) - start.curTargetPos,
                         .pitch = 45 - start.curAngelX,
                         .distance = 11});
    camera().setCameraRight();
    journey.expectAfter("wait 0.1", {.target = {-10, 0, 0}});

    // Leaving the editor mode has to bring the target back to its usual height after this raised
    // it to 9.
    camera().setCameraFollow({0, 9, 0});
    FishTankMgr::getInst().setIsEditorMode(false);
    EXPECT_EQ(camera().getPreCameraPos().curTargetPos.y, start.curTargetPos.y);

    // Lifts the hold on the pitch, so that the camera can return to its starting angle.
    camera().setLimitedAngleY(CM_BaseCtrl::kNoAngle);
    camera().restoreCameraPos();
    // Set by hand, because the restored camera is to be compared with the start and not with the
    // last step.
    journey.before = start;
    journey.expectAfter("wait 1", {});
    // The saved place is used up by restoring it.
    EXPECT_FALSE(GameMgr::getInst().curPreCameraPos);

    const Vec3 held = camera().node().position();
    // While something is dragged, the camera stays where it is, even when a new distance is asked
    // for.
    FishTankMgr::getInst().setState(FishTankState::Drag);
    camera().setDistance(12);
    journey.play("wait 1");
    EXPECT_EQ(camera().node().position(), held);
}

/// The lowest and the highest point on the screen of the island's cells, in pixels from the top, and of its middle.
struct Picture {
    // Both start far beyond any screen, so the first cell measured replaces them.
    float top = 1e9F;
    float bottom = -1e9F;
    float middle = 0;
};

// The camera counts y from the bottom of the screen, so each value is taken from the height to
// count from the top like the widgets.
Picture islandOnScreen(float screenHeight) {
    const Camera& eye = GameMgr::getInst().Camera3D();
    const Node& land = FishTankMgr::getInst().LandController().CurLandEntityLst().front()->node();
    Picture picture{.middle = screenHeight - eye.worldToScreenPoint(land.position()).y};
    for (const Node& cell : land.child("Maps").children()) {
        const float y = screenHeight - eye.worldToScreenPoint(cell.position()).y;
        picture.top = std::min(picture.top, y);
        picture.bottom = std::max(picture.bottom, y);
    }
    return picture;
}

// The resting distance is too short to show all of the island from above: it is centred, and its cells clear the tips.
TEST(TankCamera, TheEditorShowsTheIslandBelowItsTipsFromBothAnglesAndAfterAReset) {
    // The height stays at 720 and only the width changes, so the checks below can use one height
    // for all.
    for (const char* size : {"960x720", "1280x720", "1680x720"}) {
        SCOPED_TRACE(size);
        Journey journey(fmt::format("--no-guide --size {}", size));
        furnishIslands(journey, 1, 0, 1);
        journey.play("tap MainScenePanel/bg/Left/Btn_Build\n wait 3");
        const auto tips = journey.play("ui EditorPanel/Tips/Tip")["widgets"][0]["rect"];
        // The rectangle's second value is its top and its fourth its height, so their sum is the
        // lower edge of the tips.
        const float tipsBottom = tips[1].get<float>() + tips[3].get<float>();
        // The steps follow one another in the same editor: the first angle, the other angle, and a
        // reset after the view has been dragged away.
        for (const char* script : {"wait 0", "tap EditorPanel/bg/Btn_SetAngle\n wait 3",
                                   "drag 600 300 700 500\n tap EditorPanel/bg/Btn_ResetPos\n wait 3"}) {
            SCOPED_TRACE(script);
            journey.play(script);
            const Picture island = islandOnScreen(720);
            EXPECT_GT(island.top, tipsBottom);
            // Half of 720, give or take 10 pixels.
            EXPECT_NEAR(island.middle, 360, 10);
        }
    }
}

TEST(TankCamera, LeavingTheEditorComesBackToTheViewBeforeIt) {
    CameraJourney journey;
    journey.play("tap MainScenePanel/bg/Left/Btn_Build\n wait 2\n tap 640 360\n wait 2");
    // Had the editor left the distance alone, coming back to it would prove nothing.
    ASSERT_NE(camera().getPreCameraPos().distance, journey.before.distance);
    journey.play("tap EditorPanel/bg/Btn_True\n tap EditorPanel/bg/Btn_Close");
    // Place, yaw and distance are as before, but the pitch ends at 20 whatever it was.
    journey.expectAfter("wait 0.1", {.pitch = 20 - journey.before.curAngelX});
    EXPECT_FALSE(GameMgr::getInst().curPreCameraPos);
}

TEST(TankCamera, FollowsATappedFishUntilItIsReset) {
    CameraJourney journey;
    SmallFish& fish = *FishTankMgr::getInst().SmallFishController().getSmallFish(FT_SmallFishController::kGuideFishId);
    const auto onScreen = [&] { return GameMgr::getInst().Camera3D().worldToScreenPoint(fish.position); };
    // Waits until the fish swims into the middle of the screen, so that the tap lands on it and
    // not on a button near the edge.
    ASSERT_TRUE(journey.runUntil([&] { return Rect{{300, 200}, {980, 580}}.contains(onScreen()); }));

    // The fish's height is measured from the bottom and the tap's from the top, so it is taken
    // from 720.
    journey.play(fmt::format("tap {} {}\n wait 4", std::lround(onScreen().x), 720 - std::lround(onScreen().y)));
    // The third value is the depth, here how far the camera follows behind the fish.
    EXPECT_NEAR(onScreen().z, 4, 0.5);
    // The fish keeps swimming while the camera follows, so it may be up to 80 pixels off the
    // centre.
    EXPECT_LT(glm::distance(Vec2(onScreen()), Vec2(640, 360)), 80);

    camera().reSetCameraPos();
    // The place noted before the tap still stands as the expected one, so the reset must undo the
    // whole pursuit.
    journey.expectAfter("wait 0.1", {});
}

} // namespace
} // namespace tess
