#include "economy/save/records/UserLandInfo.h"
#include "economy/save/records/UserOrnamentInfo.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "framework/resources/ResourcesMgr.h"
#include "support/TestWorld.h"
#include "world/placement/LandEntity.h"
#include "world/placement/OrnamentEntity.h"
#include "world/placement/OrnamentPosTrigger.h"

#include <gmock/gmock.h>

// A footprint's cells as one editing frame draws them, from the editor's own rays, on grounds that call for each look.
namespace tess {
namespace {

constexpr int kSeaGrass = 11001;

LandEntity& buildLand(int id) {
    const Shared<LandInfo> row = ResourcesMgr::getInst().getLandInfo(id);
    auto& land = instantiate("Prefabs/FT_Land/" + row->prefabPath)->require<LandEntity>();
    land.Init(std::make_shared<UserLandInfo>(row, LandUserType::PackageSale));
    land.onActiveMap(true);
    return land;
}

/// A sea grass in the editor over a cell of a land, and the looks of its footprint's cells after one frame. It goes
/// with the land.
std::vector<std::string> editedAt(LandEntity& land, Vec3 cell) {
    auto& grass = instantiate("Prefabs/FT_Ornament/Plant/Or_Entity_11001")->require<OrnamentEntity>();
    grass.Init(
        std::make_shared<UserOrnamentInfo>(ResourcesMgr::getInst().getOrnamentInfo(kSeaGrass), OrnamentUserType::Sale),
        false);
    grass.node().setParent(&land.node());
    grass.node().setLocalPosition(cell);
    grass.setIsStartTrigger(true);
    grass.update();
    std::vector<std::string> looks;
    for (const OrnamentPosTrigger* trigger : grass.node().getAllInChildren<OrnamentPosTrigger>())
        looks.push_back(trigger->CurModeMesh()->material()->name());
    return looks;
}

TEST(FootprintLook, EachCellStandsOutOnTheGroundOfTheCellThatItHoldsOrFindsTaken) {
    struct Case {
        int land;
        Vec3 cell;
        const char* fits;
        const char* taken;
    };
    const Case kCases[] = {
        {1101, {0, -0.1F, 0}, "Mat_FreeCell", "Mat_TakenCell"},               // Coral Cove's sand
        {1102, {-1.5F, -0.1F, -0.866F}, "Mat_FreeCellDeep", "Mat_TakenCell"}, // Clover Green's lawn
        {1112, {0, -0.1F, 1.732F}, "Mat_FreeCell", "Mat_TakenCellDeep"},      // Royal Court's red carpet
    };
    TestWorld game;
    ASSERT_TRUE(ResourcesMgr::getInst().Init());
    for (const Case& ground : kCases) {
        LandEntity& land = buildLand(ground.land);
        EXPECT_THAT(editedAt(land, ground.cell), testing::Each(testing::StrEq(ground.fits))) << ground.land;
        EXPECT_THAT(editedAt(land, ground.cell), testing::Each(testing::StrEq(ground.taken))) << ground.land;
        land.node().destroyNow();
    }
}

} // namespace
} // namespace tess
