/*
 * Fits the side walls around the check points of the placed lands and derives the swimming room
 * from where the walls stand. Init must run first, because the other methods go through the
 * handles it sets. The wall nodes are the only record of the room: refreshMap moves them, and
 * water and getCurMiddlePos read their positions back.
 */
#include "world/fish/SmallFishMapWall.h"

#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/LandEntity.h"

namespace tess {
namespace {

constexpr float kWallHeight = 6;
constexpr float kBirthHeight = 1.5F;
// The camera rests before the lands, so the fish get their room behind them and none in front.
const Vec3 kLowMargin{5, 0, 10};
const Vec3 kHighMargin{5, 0, 0};
const Bounds kEmptyTank{{-42.4F, 0, -11.6F}, {-2.4F, 0, 28.4F}};

} // namespace

TESS_COMPONENT(SmallFishMapWall);

void SmallFishMapWall::Init(Node& birthPos) {
    const Node& walls = node().child("Walls");
    tr_Right = walls.child("right");
    tr_Left = walls.child("left");
    tr_Forward = walls.child("forward");
    tr_Back = walls.child("back");
    tr_Up = walls.child("up");
    tr_Down = walls.child("down");
    tr_Birth = birthPos;
    refreshMap();
}

void SmallFishMapWall::refreshMap() {
    Bounds lands;
    for (const Handle<LandEntity>& land : FishTankMgr::getInst().LandController().CurLandEntityLst())
        for (const Handle<Node>& point : land->FishMapCheckPointLst())
            lands.add(point->position());
    // Without a check point the sides take a fixed room, and the birth point stays where it was.
    if (lands.empty()) {
        placeSides(kEmptyTank);
        return;
    }
    // Lands from (0, 0, 0) to (10, 0, 10) put the sides at x -5 and 15 and at z -10 and 10.
    placeSides({lands.min - kLowMargin, lands.max + kHighMargin});
    // This must follow placeSides, because the middle is worked out from the new positions of the
    // walls.
    tr_Birth->setPosition(getCurMiddlePos() + kUp * kBirthHeight);
}

void SmallFishMapWall::placeSides(const Bounds& area) {
    tr_Right->setPosition({area.max.x, kWallHeight, 0});
    tr_Left->setPosition({area.min.x, kWallHeight, 0});
    tr_Forward->setPosition({0, kWallHeight, area.max.z});
    tr_Back->setPosition({0, kWallHeight, area.min.z});
}

Vec3 SmallFishMapWall::getCurMiddlePos() const {
    const Vec3 middle = water().center();
    return {middle.x, 0, middle.z};
}

Bounds SmallFishMapWall::water() const {
    return {{tr_Left->position().x, tr_Down->position().y, tr_Back->position().z},
            {tr_Right->position().x, tr_Up->position().y, tr_Forward->position().z}};
}

} // namespace tess
