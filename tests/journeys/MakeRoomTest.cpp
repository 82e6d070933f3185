#include "engine/ui/Button.h"
#include "journeys/FunctionPanelJourney.h"
#include "screens/panels/editor/EditorPanel.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentEntity.h"

#include <algorithm>
#include <map>

namespace tess {
namespace {

constexpr int kSeaGrass = 11001;

/// A player who has bought a land from the shop and all of the first island but its landmark, and then filled every
/// cell left on the island with sea grass.
class FullIsland : public FunctionPanelJourney {
protected:
    FullIsland() {
        play("coins 1" + std::string(60, '0'));
        open(kDecor);
        tap(inTabs("Left/Go_LeftItemShop"));
        buyAndPlace(landCard(0, "Btn_Buy"));
        tap(inTabs("Left/Go_LeftItemGroup"), 1);
        dropDown(0);
        for (int slot = 1; slot < group(0).maxOrnamentLandCount; ++slot)
            buyAndPlace(slotRow(0, slot, "Btn_Buy"));
        // Put down at once, as the shop's developer hook does, rather than one by one.
        for (const Handle<OrnamentPosItem>& cell : land().MapEntity()->cells())
            if (cell->isFree())
                ornaments().CreateOrnamentTest(kSeaGrass, *cell, OrnamentUserType::Sale);
    }

    static FT_OrnamentController& ornaments() { return FishTankMgr::getInst().OrnamentController(); }
    static LandEntity& land() {
        return *FishTankMgr::getInst().LandController().getLandEntity(group(0).cacheLandUniqueId);
    }
    static LandEntity& shopLand() {
        const auto& all = FishTankMgr::getInst().LandController().CurLandEntityLst();
        return **std::ranges::find_if(all, [](const auto& other) { return other.get() != &land(); });
    }
    static bool mayConfirm() {
        return UIViewMgr::getInst().getView<EditorPanel>(ViewName::EditorPanel)->Btn_True().interactable();
    }

    /// Where each ornament in the tank stands, by its record.
    static std::map<std::int64_t, Vec3> places() {
        std::map<std::int64_t, Vec3> found;
        for (const Handle<LandEntity>& land : FishTankMgr::getInst().LandController().CurLandEntityLst())
            for (const OrnamentEntity* ornament : land->node().getAllInChildren<OrnamentEntity>())
                found.emplace(ornament->uniqueID(), ornament->node().position());
        return found;
    }
};

TEST_F(FullIsland, MakesRoomForTheLandmarkAndKeepsEveryPieceWhereItIsLeft) {
    const std::string landmark = slotRow(0, group(0).maxOrnamentLandCount, "Btn_Buy");
    tap(landmark, 1.5F);
    play("shown EditorPanel/bg/NoRoom\ntidy");
    EXPECT_FALSE(mayConfirm());

    play("tap EditorPanel/bg/NoRoom/Btn_MakeRoom\nwait 0.5\nhidden EditorPanel/bg/NoRoom");
    EXPECT_TRUE(mayConfirm());
    EXPECT_FALSE(shopLand().riders().empty()) << "the sea grass in the way goes to the other land";
    const std::size_t owned = state("ornaments");
    play("tap EditorPanel/bg/Btn_True\nuntil FunctionPanel\nwait 1");
    EXPECT_TRUE(group(0).IsBuyAllOrnament());
    EXPECT_EQ(state("ornaments"), owned + 1);
    const std::map<std::int64_t, Vec3> left = places();
    EXPECT_EQ(left.size(), owned + 1);

    play("restart\nenter\nwait 1");
    play(fmt::format("expect ornaments == {0}\nexpect ornamentsShown == {0}", owned + 1));
    const std::map<std::int64_t, Vec3> found = places();
    ASSERT_EQ(found.size(), left.size());
    for (const auto& [uniqueID, place] : left)
        EXPECT_LT(glm::distance(found.at(uniqueID), place), 0.001F) << uniqueID;
}

} // namespace
} // namespace tess
