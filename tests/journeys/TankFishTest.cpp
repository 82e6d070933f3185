/*
 * Plays whole sessions in the tank and checks how its fish load, form schools, swim, arrive, get
 * followed and keep clear of the camera. A test makes a Journey first, then brings the tank into a
 * known state with fillTank, furnishIslands or enterTank. Time then passes through played
 * commands, runSeconds or single frames, and the outcome is read from the controllers behind the
 * FishTankMgr singleton. Because those controllers are shared state, the order matters: furnish,
 * let time pass, then look.
 */
#include "Journey.h"
#include "economy/AllDataMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/GameMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "play/FullTank.h"
#include "world/FishTankMgr.h"
#include "world/camera/CM_BaseCtrl.h"
#include "world/camera/CameraTarget.h"
#include "world/camera/FT_CameraController.h"
#include "world/fish/FT_SmallFishController.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/LandEntity.h"
#include "world/scripts/CheckRangeUtils.h"
#include "world/touch/FT_TouchController.h"

#include <fmt/core.h>

#include <cstdlib>

namespace tess {
namespace {

using testing::ElementsAre;

// A land id. The same number also occurs below as a fish id, which is a separate table:
// getLandInfo(1001) and getFishInfo(1001) are different records.
constexpr int kBoxLand = 1001;

// Fetches the controller at each call, so that no test keeps a reference to it across a restart.
FT_SmallFishController& tankFish() {
    return FishTankMgr::getInst().SmallFishController();
}

// Makes a record of its own at each call. Two fish that must be distinct records need two calls.
Shared<UserFishInfo> recordOf(int id) {
    return std::make_shared<UserFishInfo>(ResourcesMgr::getInst().getFishInfo(id), UserFishType::Normal);
}

/// For each fish of a school, the index of the one it follows, or -1.
std::vector<int> leadersOf(int id) {
    // at() throws for an id without a school, so a school that was not loaded fails the test
    // instead of passing as an empty list.
    const auto school = tankFish().schools().at(id).fish();
    std::vector<int> leaders;
    // The number is the leader's place among its sibling nodes. It can be read as an index into
    // this list as long as both are in the same order.
    for (const Handle<SmallFish>& fish : school)
        leaders.push_back(fish->Target() ? fish->Target()->siblingIndex() : -1);
    return leaders;
}

/// Shares of all the looks that were taken at each fish.
struct Census {
    // The counters are doubles so that the shares worked out from them are fractions. At least one
    // look is needed before dividing by this.
    double looks = 0;
    double inView = 0;
    double facingItsWay = 0;
    double nearItsLeader = 0;
    /// How far any fish was outside the walls.
    float furthestOut = 0;

    // Returns void because ASSERT_TRUE needs that. A failed assertion ends this look only; the
    // caller goes on with its frames.
    void take() {
        // Read anew at each look, so the fish are measured against the walls as they stand at that
        // moment.
        const Bounds water = tankFish().SmallFishMapWall().water();
        for (const auto& school : tankFish().schools())
            for (const Handle<SmallFish>& fish : school.second.fish()) {
                const Vec3 place = fish->node().position();
                // One check covers all three coordinates, since an infinity or NaN in any of them
                // makes the sum infinite or NaN. It comes before the counting to keep such a place
                // out of the shares.
                ASSERT_TRUE(std::isfinite(place.x + place.y + place.z));
                ++looks;
                // A bool adds 0 or 1, so each of these sums stays between 0 and looks.
                inView += CheckRangeUtils::CheckEnemyIsView(&fish->node());
                facingItsWay += angleBetween(fish->node().forward(), fish->velocity) < 30;
                // A fish without a target counts as near. One leader with three followers, one of
                // them 6 away, gives 3 of 4.
                nearItsLeader += !fish->Target() || glm::distance(place, fish->Target()->position()) < 5;
                // Clamping gives the nearest point of the water, so a fish inside scores 0 and one
                // that is 2 beyond a single wall scores 2.
                furthestOut = std::max(furthestOut, glm::distance(place, glm::clamp(place, water.min, water.max)));
            }
    }
};

struct Outing {
    // Becomes the last part of the test's name, so it must be unique and made of characters that
    // GoogleTest accepts there.
    const char* name;
    /// -1 is the full tank.
    int islands;
    int fish;
    // Sets the length of a step: 20 gives steps of 0.05 s, 60 gives steps of about 0.017 s. Each
    // tank is tried with both, as steering must hold up under long and short steps.
    int framesASecond;
};

class FishOuting : public testing::TestWithParam<Outing> {};

// Half a minute each, unless TESS_SWIM_SECONDS asks for more.
TEST_P(FishOuting, SchoolsStayInTheTankAndMostlyInView) {
    const Outing outing = GetParam();
    Journey journey;
    if (outing.islands < 0)
        fillTank(journey, outing.fish);
    else
        furnishIslands(journey, outing.islands, outing.fish, 8);
    // The fish get twenty seconds to spread out before the first look, so their starting places do
    // not weigh on the shares.
    journey.runSeconds(20);

    const char* asked = std::getenv("TESS_SWIM_SECONDS");
    Census census;
    // By default 30 * 20 = 600 frames with 120 looks, or 1800 frames with 360 looks at 60 a
    // second. A setting that atoi reads as 0 runs no frame; the shares are then 0 / 0, and a NaN
    // fails the comparisons below.
    for (int frame = 0; frame < (asked ? std::atoi(asked) : 30) * outing.framesASecond; ++frame) {
        journey.game().frame(1.0 / outing.framesASecond);
        if (frame % 5 == 0)
            census.take();
    }
    // The figures go into the test report on a pass too, which shows how close a change has come
    // to the limits.
    RecordProperty("inView", std::to_string(census.inView / census.looks));
    RecordProperty("facingItsWay", std::to_string(census.facingItsWay / census.looks));
    RecordProperty("nearItsLeader", std::to_string(census.nearItsLeader / census.looks));
    RecordProperty("furthestOut", std::to_string(census.furthestOut));
    // This limit holds for the worst single fish of the whole outing, while the three below are
    // averages that allow for some strays.
    EXPECT_LT(census.furthestOut, 1);
    EXPECT_GT(census.inView / census.looks, 0.75);
    EXPECT_GT(census.facingItsWay / census.looks, 0.9);
    EXPECT_GT(census.nearItsLeader / census.looks, 0.75);
}

INSTANTIATE_TEST_SUITE_P(Tanks, FishOuting,
                         testing::Values(Outing{"NoLandAt20", 0, 24, 20}, Outing{"NoLandAt60", 0, 24, 60},
                                         Outing{"OneLandAt20", 1, 40, 20}, Outing{"OneLandAt60", 1, 40, 60},
                                         Outing{"FullAt20", -1, 300, 20}, Outing{"FullAt60", -1, 300, 60}),
                         [](const auto& outing) { return outing.param.name; });

TEST(TankFish, TheFullTankShowsAllThatIsOwnedAndSurvivesARestart) {
    Journey journey;
    journey.play("fill 60\n fill 45");
    // The first pass checks the tank as it was filled, the second what a restart brought back. The
    // restart that ends the second pass has no checks after it.
    for (int start = 0; start < 2; ++start) {
        journey.play("expect fish == 48\n expect fishShown == 48\n expect lands == 24\n expect landsShown == 24");
        EXPECT_EQ(AllDataMgr::getInst().curUserOrnamentInfoLst.size(), 200);
        EXPECT_EQ(journey.state("ornamentsShown"), journey.state("ornaments"));
        journey.play("restart\n wait 15");
    }
}

TEST(TankFish, WallsFitTheLandsAndFishLeftOutsideComeBack) {
    Journey journey;
    furnishIslands(journey, 0, 0, 1);
    EXPECT_TRUE(nearlyEqual(tankFish().SmallFishMapWall().getCurMiddlePos(), {-22.4F, 0, 8.4F}));

    furnishIslands(journey, 1, 0, 1);
    const Vec3 land = GameMgr::getLandDefaultPos(0);
    // The walls are centred on the first land but 5 lower in z, and at height 0 whatever the
    // land's own height is.
    const Vec3 middle{land.x, 0, land.z - 5};
    EXPECT_LT(glm::distance(tankFish().SmallFishMapWall().getCurMiddlePos(), middle), 0.001);
    EXPECT_LT(glm::distance(tankFish().node().child("BirthPos").position(), middle + kUp * 1.5F), 0.001);

    SmallFish& guide = *tankFish().getSmallFish(FT_SmallFishController::kGuideFishId);
    // Puts the fish at a far place by hand. The condition reads the walls and the fish's place
    // again each time, so it is met once the fish has swum in.
    guide.node().setPosition({-40, -6, 25});
    EXPECT_TRUE(
        journey.runUntil([&] { return tankFish().SmallFishMapWall().water().contains(guide.node().position()); }));
}

TEST(TankFish, LoadsASchoolEveryHalfSecondAndJoinsUpWhatArrivesMeanwhile) {
    Journey journey;
    furnishIslands(journey, 1, 0, 1);
    // One recordOf call fills all twelve places, so the list names a single record twelve times,
    // yet twelve fish must come of it.
    SharedList<UserFishInfo> owned(12, recordOf(1001));
    for (const int id : {4001, 4001, 1008, 1008, 1002, FT_SmallFishController::kGuideFishId})
        owned.push_back(recordOf(id));
    tankFish().LoadALlSmallFish(owned);
    EXPECT_EQ(tankFish().fishShown(), 12);
    // A leader takes nine followers: fish 1 to 9 follow fish 0, then fish 10 starts a second group
    // and fish 11 follows it.
    EXPECT_THAT(leadersOf(1001), ElementsAre(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 10));

    // These two arrive while the other schools are still waiting to be loaded. The 1001 joins its
    // school at once, behind fish 0 and not behind the newer leader 10.
    tankFish().testCreateFish(recordOf(1002));
    tankFish().testCreateFish(recordOf(1001));
    EXPECT_EQ(leadersOf(1001).back(), 0);
    journey.runSeconds(0.6);
    EXPECT_EQ(tankFish().fishShown(), 17);
    EXPECT_THAT(leadersOf(1008), ElementsAre(-1, -1));

    journey.runSeconds(2);
    // That is 13 of 1001 and two each of 1002, 1008 and 4001. The guide fish is left out of this
    // count and of the four schools.
    EXPECT_EQ(tankFish().fishShown(), 19);
    EXPECT_THAT(leadersOf(1002), ElementsAre(-1, 0));
    EXPECT_EQ(tankFish().schools().size(), 4);
}

TEST(TankFish, ANewFishArrivesWithItsShow) {
    struct Case {
        int id;
        bool blocksInput;
        // How deep in front of the camera the fish ends up once its show is over.
        float distance;
        std::string popout;
    };
    for (const Case& fish :
         {Case{1001, true, 4, "MS_FishRewardPopout"}, Case{4002, false, 50, "MS_FishRewardBigPopout"}}) {
        Journey journey;
        furnishIslands(journey, 1, 0, 1);
        tankFish().CreateNewFish(recordOf(fish.id));
        // The fish has to appear between 1.8 s and 1.9 s. Control is read before that, while the
        // show is still under way.
        journey.play("wait 1.8\n expect fishShown == 0");
        EXPECT_EQ(FishTankMgr::getInst().canCtrl, !fish.blocksInput);

        journey.play("wait 0.1\n expect fishShown == 1\n expect views has " + fish.popout + "\n wait 4");
        EXPECT_TRUE(FishTankMgr::getInst().canCtrl);
        const Vec3 seen =
            GameMgr::getInst().Camera3D().worldToViewportPoint(world().find(std::to_string(fish.id))->position());
        // 0.5 is the middle of the viewport in both directions, so the fish has to end up near the
        // centre of the picture.
        EXPECT_LT(glm::distance(Vec2(seen), Vec2(0.5)), 0.12);
        EXPECT_NEAR(seen.z, fish.distance, 0.6);
    }
}

TEST(TankFish, ANewFishArrivesAboveAFirstLandWithoutCells) {
    // Only the box's land has no cells, but a damaged save may hold one like it among the player's.
    Journey journey;
    enterTank(journey);
    const auto record =
        std::make_shared<UserLandInfo>(ResourcesMgr::getInst().getLandInfo(kBoxLand), LandUserType::Sale);
    // The record needs its place before it joins the list, because the restart builds the land
    // from what is recorded.
    FT_LandController::recordDefaultPlace(*record);
    AllDataMgr::getInst().curUserLandInfoLst.push_back(record);
    journey.play("restart");
    enterTank(journey);
    const LandEntity& land = *FishTankMgr::getInst().LandController().CurLandEntityLst().at(0);
    // The land without cells is what this case is about, so the test stops here if the tank has
    // built one with cells.
    ASSERT_EQ(land.MapEntity(), nullptr);

    tankFish().CreateNewFish(recordOf(1001));
    journey.play("wait 2\n expect fishShown == 1");
    EXPECT_LT(glm::distance(world().find("1001")->position(), land.node().position()), 12);
}

/// Taps a fish where it is, again and again, since it may swim from under the finger; whether it is then followed.
bool followByTapping(Journey& journey, const SmallFish& fish) {
    const FT_TouchController& touch = FishTankMgr::getInst().TouchController();
    // Asking before each tap ends the loop as soon as a fish is followed, so no further tap can
    // undo it. Twenty tries of 0.1 s take about two seconds.
    for (int tries = 0; tries < 20 && !touch.CacheCameraTarget(); ++tries) {
        const Vec3 point = GameMgr::getInst().Camera3D().worldToScreenPoint(
            fish.node().getInChildren<CameraTarget>()->node().position());
        // Screen points count y from the bottom and taps count it from the top, so y = 200 becomes
        // 520. This holds for a window 720 high.
        journey.play(fmt::format("tap {} {}\n wait 0.1", std::lround(point.x), 720 - std::lround(point.y)));
    }
    return static_cast<bool>(touch.CacheCameraTarget());
}

TEST(TankFish, TapsReachTheFishOnlyWhileTheTankTakesTouches) {
    Journey journey;
    furnishIslands(journey, 1, 3, 1);
    journey.play("wait 2");
    FT_TouchController& touch = FishTankMgr::getInst().TouchController();
    const SmallFish& fish = *tankFish().getSmallFish(1001);
    // The refused taps come first: once a fish is followed, followByTapping returns true without
    // tapping. Init() then has to make the tank take touches again.
    touch.setCanTouch(false);
    EXPECT_FALSE(followByTapping(journey, fish));
    touch.Init();
    EXPECT_TRUE(followByTapping(journey, fish));
}

TEST(TankFish, TheWayHomeLeavesNoFishFollowed) {
    Journey journey;
    furnishIslands(journey, 1, 3, 1);
    journey.play("wait 2");
    FT_TouchController& touch = FishTankMgr::getInst().TouchController();
    // Without a followed fish the checks after the way home would hold for no reason, so this is a
    // condition for going on.
    ASSERT_TRUE(followByTapping(journey, *tankFish().getSmallFish(1001)));

    journey.play("home\n wait 3");
    EXPECT_FALSE(touch.CacheCameraTarget());
    EXPECT_TRUE(nearlyEqual(FishTankMgr::getInst().CameraController().cM_BaseCtrl->focus(),
                            FishTankMgr::getInst().CameraController().cM_BaseCtrl->orginTargetVec));
}

TEST(TankFish, TheFeedingShowCleansUpAfterItself) {
    Journey journey;
    furnishIslands(journey, 1, 3, 1);
    FT_CameraController& camera = FishTankMgr::getInst().CameraController();
    // Counted before the show starts, so it is also the index of the first child that the show
    // adds, and the count that must be left at the end.
    const int children = camera.node().childCount();
    camera.onStartFishEarning();
    journey.play("wait 7\n expect fishShown == 3");
    EXPECT_TRUE(CheckRangeUtils::CheckEnemyIsView(&camera.node().childAt(children).child("1002")));
    journey.play("wait 8.1");
    EXPECT_EQ(camera.node().childCount(), children);
}

// Each view as the game leaves it: at rest, from above, over an ornament of the island seen from above or beside the
// catalogue after placing it, and behind a fish that is followed.
TEST(HugeFish, KeepClearOfTheCameraInEveryView) {
    struct View {
        const char* name;
        float pitch;
        std::function<void(FT_CameraController&)> aim;
    };
    const auto overTheIsland = [](FT_CameraController& camera) {
        camera.setCameraFollow(FishTankMgr::getInst().LandController().CurLandEntityLst().front()->node().position(),
                               5);
    };
    const std::vector<View> views{
        {"home", 18, [](FT_CameraController&) {}},
        {"from above", 89, [](FT_CameraController&) {}},
        {"over the island", 89, overTheIsland},
        {"beside the catalogue", 45,
         [&](FT_CameraController& camera) {
             overTheIsland(camera);
             camera.setCameraRight();
         }},
        {"behind a fish", 18,
         [](FT_CameraController& camera) { camera.cacheFollowTarget(tankFish().getSmallFish(1001)->node(), 4); }},
    };
    constexpr std::array kHugeFish{4001, 4002, 4003};
    // A lap of the slowest.
    constexpr int kFrames = 75 * 20;

    Journey journey;
    furnishIslands(journey, 1, 10, 1);
    SharedList<UserFishInfo> owned;
    for (const int id : kHugeFish)
        owned.push_back(recordOf(id));
    tankFish().LoadALlSmallFish(owned);
    FT_CameraController& camera = FishTankMgr::getInst().CameraController();
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        // Each view starts from the reset camera, so that nothing of the view before it remains.
        // The angles come next and aim last, as it may start following a fish.
        camera.reSetCameraPos();
        camera.setLimitedAngleX(-180);
        camera.setLimitedAngleY(view.pitch);
        view.aim(camera);
        journey.runSeconds(3);

        float nearest = 1e9F;
        // 1500 frames of 0.05 s make 75 s for each view.
        for (int frame = 0; frame < kFrames; ++frame) {
            journey.game().frame(1.0 / 20);
            const Vec3 eye = camera.node().position();
            for (const int id : kHugeFish) {
                // Built again in each frame from all the meshes of the fish, since it moves and
                // bends. The distance below is 0 if the camera is inside this box.
                Bounds body;
                for (const MeshRenderer* part : world().find(std::to_string(id))->getAllInChildren<MeshRenderer>())
                    body.add(part->bounds());
                nearest = std::min(nearest, glm::distance(glm::clamp(eye, body.min, body.max), eye));
            }
        }
        EXPECT_GT(nearest, 3.5F);
    }
}

TEST(HugeFish, ItsArrivalDoesNotGiveBackTheControlThatAnotherShowHolds) {
    Journey journey;
    journey.play("enter \n key 1");
    // Taken away while the fish is still on its way, as another show would do. The popout must
    // then leave canCtrl as it finds it.
    FishTankMgr::getInst().setUserCanCtrl(false);
    journey.play("until MS_FishRewardBigPopout");
    EXPECT_FALSE(FishTankMgr::getInst().canCtrl);
}

} // namespace
} // namespace tess
