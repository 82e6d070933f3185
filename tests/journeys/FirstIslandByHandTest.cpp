#include "economy/UserOrnamentGroupEditorData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "framework/GameMgr.h"
#include "framework/utils/ConvertUtils.h"
#include "journeys/FunctionPanelJourney.h"
#include "platform/Platform.h"
#include "screens/panels/editor/EditorPanel.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentEntity.h"

#include <algorithm>
#include <random>

namespace tess {
namespace {

constexpr std::uint32_t kSeed = 7;
/// Where the view shows the tank between the editor's bars and buttons, in pixels of a 1280 x 720 screen.
constexpr Vec2 kViewFrom{160, 150};
constexpr Vec2 kViewTo{1120, 540};
/// How far from its spot in the layout the player puts a decoration, at least.
constexpr float kOffTheLayout = 0.5F;

class FirstIsland : public FunctionPanelJourney {
protected:
    static bool mayConfirm() {
        return UIViewMgr::getInst().getView<EditorPanel>(ViewName::EditorPanel)->Btn_True().interactable();
    }

    static OrnamentEntity& preview() { return *FishTankMgr::getInst().OrnamentController().curOrnamentEntity; }

    static const LandEntity& land() {
        return *FishTankMgr::getInst().LandController().getLandEntity(group(0).cacheLandUniqueId);
    }

    /// Where the layout of the first island puts an ornament.
    static Vec3 layoutSpot(int id) {
        const auto layout = UserOrnamentGroupEditorData::load(group(0).curOrnamentGroupInfo->editorDataId);
        for (const Shared<UserOrnamentInfo>& entry : layout.value().userOrnamentInfoLst)
            if (entry->row().id == id)
                return land().node().position() + ConvertUtils::StringToVector3(entry->localPosition);
        throw std::runtime_error(fmt::format("{} is not in the layout", id));
    }

    /// Where a point is seen, when that is in the open part of the view.
    static std::optional<Vec2> pixelOf(Vec3 point) {
        const Vec2 seen = GameMgr::getInst().Camera3D().worldToScreenPoint(point);
        const Vec2 pixel{seen.x, static_cast<float>(platform().screenSize().y) - seen.y};
        const bool isOpen = glm::all(glm::greaterThan(pixel, kViewFrom)) && glm::all(glm::lessThan(pixel, kViewTo));
        return isOpen ? std::optional(pixel) : std::nullopt;
    }

    /// Double-taps cells of the land in view, away from the layout's spot, until the preview fits on one.
    bool putWhereItFits(Vec3 layout, std::mt19937& random) {
        std::vector<Vec3> cells;
        for (const Handle<OrnamentPosItem>& cell : land().MapEntity()->cells())
            if (glm::distance(cell->node().position(), layout) > kOffTheLayout)
                cells.push_back(cell->node().position());
        std::ranges::shuffle(cells, random);
        for (const Vec3& cell : cells) {
            const std::optional<Vec2> pixel = pixelOf(cell);
            if (!pixel)
                continue;
            const std::string tap = fmt::format("tap {:.0f} {:.0f}\n", pixel->x, pixel->y);
            play("wait 0.3\n" + tap + tap + "wait 0.1");
            if (mayConfirm() && glm::distance(preview().node().position(), layout) > kOffTheLayout)
                return true;
        }
        return false;
    }
};

TEST_F(FirstIsland, IsFinishedByAPlayerWhoPutsEachDecorationElsewhereAndOpensTheSecond) {
    play("coins 1" + std::string(60, '0'));
    open(kIslands);
    dropDown(0);
    buyAndPlace(slotRow(0, 1, "Btn_Buy"));
    std::mt19937 random(kSeed);

    for (int slot = 2; slot <= group(0).maxOrnamentLandCount; ++slot) {
        const int id = group(0).curOrnamentGroupInfo->OrnamentIdLst.at(slot - 2);
        tap(slotRow(0, slot, "Btn_Buy"), 1.5F);
        EXPECT_TRUE(mayConfirm()) << id << " starts where it fits";
        EXPECT_FALSE(isShown("EditorPanel/bg/NoRoom")) << id;
        ASSERT_TRUE(putWhereItFits(layoutSpot(id), random)) << id;
        play("tap EditorPanel/bg/Btn_True\nuntil FunctionPanel\nwait 1");
        EXPECT_TRUE(group(0).IsBuyCurOrnamentOrder(slot)) << id;
    }
    EXPECT_TRUE(group(0).IsBuyAllOrnament());

    tap(groupRow(1, "Lock/btn_Lock"), 1);
    EXPECT_TRUE(group(1).isUnLock);
}

} // namespace
} // namespace tess
