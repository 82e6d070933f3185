/*
 * Checks that the game's tables and assets agree, by walking the rows and loading or building what
 * they name. The fixture reads the tables before each test and demands an empty problem log after
 * it, so a test that only calls loaders still fails when something is absent. The tests of shape
 * and colour build a row's template and compare its drawn mesh with its cells and triggers. What a
 * test builds stays in its world until the end, so lands and ornaments gather there.
 */
#include "economy/UserOrnamentGroupEditorData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"
#include "framework/GameMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/utils/ConvertUtils.h"
#include "support/TestWorld.h"
#include "world/fish/SmallFishInfo.h"
#include "world/hex/HexTools.h"
#include "world/placement/MapEntity.h"
#include "world/placement/MaterialUtils.h"
#include "world/placement/OrnamentPosItem.h"
#include "world/placement/OrnamentPosTrigger.h"

#include <gmock/gmock.h>

#include <unordered_set>

// The baked tables against the baked assets, through the game's own loaders, which log what they miss as a problem.
namespace tess {
namespace {

constexpr int kBoxLand = 1001;
constexpr int kHugeFishSize = 4;
// The remainder by this number picks a huge fish's target: an id of 4003 would give
// BigFishTarget3.
constexpr int kHugeFishIds = 4000;

std::string templateOf(const LandInfo& land) {
    return "Prefabs/FT_Land/" + land.prefabPath;
}

std::string templateOf(const OrnamentInfo& ornament) {
    // In the order of the ornament types, which count from 1. A type outside 1 to 6 throws.
    constexpr std::array kFolders{"Plant", "Stone", "Rock", "Treasures", "Special", "Group"};
    return fmt::format("Prefabs/FT_Ornament/{}/Or_Entity_{}", kFolders.at(ornament.ornamentType - 1), ornament.id);
}

// Builds the template of a land or an ornament; the row's type picks the path. A failure throws
// with the path in its message, so callers can use the reference without a check.
template <class Row>
Node& build(const Row& row) {
    Node* node = instantiate(templateOf(row));
    if (node == nullptr)
        throw std::runtime_error(templateOf(row) + " cannot be built");
    return *node;
}

// Turns a position into a hex cell, so that a land's cells and an ornament's triggers compare
// equal when they lie over the same one.
Hex cellUnder(const Node& node) {
    return HexTools::ToHex(node.position(), MapEntity::kCellSize, HexType::Odd_q);
}

MeshRenderer& modelOf(const Node& entity) {
    return *entity.child("Mode").getInChildren<MeshRenderer>();
}

/// The colour of a model's highest triangle above or below a point of its own space, if there is one.
std::optional<Color> topColourAt(const MeshData& mesh, Vec2 point) {
    float top = -std::numeric_limits<float>::infinity();
    std::optional<Color> colour;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::array corners{&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                 &mesh.vertices[mesh.indices[i + 2]]};
        // The triangle is seen from above, with the point moved to the origin.
        const auto flat = [&](int k) { return Vec2(corners[k]->position.x, corners[k]->position.z) - point; };
        const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
        // Each cross product is twice the signed area between the point and two corners, and so
        // the weight of the third corner. Their sum is twice the whole area.
        Vec3 weights(cross(flat(1), flat(2)), cross(flat(2), flat(0)), cross(flat(0), flat(1)));
        const float area = weights.x + weights.y + weights.z;
        // A triangle that stands upright covers no area from above, and dividing by it would give
        // useless weights.
        if (std::abs(area) < 1e-7F)
            continue;
        // Dividing by the signed area makes the weights positive inside, whichever way the
        // triangle is wound.
        weights /= area;
        const Vec3 heights(corners[0]->position.y, corners[1]->position.y, corners[2]->position.y);
        const float height = glm::dot(weights, heights);
        // Seen edge-on, a triangle reaches far beyond its corners from a point just off it.
        const bool within = std::min({weights.x, weights.y, weights.z}) > -1e-4F &&
                            height < std::max({heights.x, heights.y, heights.z}) + 1e-3F &&
                            height > std::min({heights.x, heights.y, heights.z}) - 1e-3F;
        if (within && height > top) {
            top = height;
            // The corners' colours are mixed by the same weights and brought from bytes down to 0
            // to 1.
            colour = Color::fromVec4((weights.x * Vec4(corners[0]->color) + weights.y * Vec4(corners[1]->color) +
                                      weights.z * Vec4(corners[2]->color)) /
                                     255.0F);
        }
    }
    return colour;
}

/// The ground that the player sees on a cell of a model's map: the mean at its middle and at six points towards its
/// corners, where the model lies.
Color groundOn(const MeshRenderer& model, const Node& cell) {
    constexpr int kAround = 6;
    const Vec3 middle = model.node().inverseTransformPoint(cell.position());
    Color sum = kClear;
    float found = 0;
    // The corner -1 stands for the middle itself, and 0 to 5 for the points around it, 60 degrees
    // apart.
    for (int corner = -1; corner < kAround; ++corner) {
        const Vec3 toward = angleAxis(360.0F / kAround * static_cast<float>(corner), kUp) * kRight;
        const Vec3 point = middle + (corner < 0 ? Vec3(0) : toward * (0.6F * MapEntity::kCellSize));
        if (const std::optional<Color> top = topColourAt(model.mesh()->data(), {point.x, point.z})) {
            sum = sum + *top;
            ++found;
        }
    }
    // Points beside the model are not counted: with 5 of the 7 found, the sum is divided by 5.
    return sum * (1 / found);
}

class Catalogue : public testing::Test {
protected:
    // A fatal failure here keeps the test's body from running on empty tables.
    void SetUp() override { ASSERT_TRUE(tables.Init()); }
    void TearDown() override { EXPECT_THAT(log::problems(), testing::IsEmpty()); }

    TestWorld game;
    ResourcesMgr& tables = ResourcesMgr::getInst();
};

TEST_F(Catalogue, EveryIconThatATableNamesIsThere) {
    // The column is a pointer to a member, so one walk serves every table. An empty path means no
    // icon, and a sprite that does not load shows up in the problem log.
    const auto loadAll = [](const auto& table, auto column, const std::string& folder) {
        for (const auto& row : table.rows())
            if (!(row.*column).empty())
                ResourcesMgr::loadSprite("Icon/" + folder + "/" + row.*column);
    };
    loadAll(tables.fishData, &FishInfo::iconPath, "Fish");
    loadAll(tables.landData, &LandInfo::iconPath, "Land");
    loadAll(tables.ornamentData, &OrnamentInfo::modePath, "Ornament");
    loadAll(tables.ornamentGroupData, &OrnamentGroupInfo::iconPath, "OrnamentGroup");
    loadAll(tables.knapsackData, &KnapsackInfo::imgPath, "Knapsack");
    loadAll(tables.shopData, &ShopInfo::imagePath, "Shop");
    loadAll(tables.taskData, &TaskInfo::iconPath, "Task");
    loadAll(tables.prosperityData, &ProsperityInfo::achieveIconPath, "Prosperity");
    loadAll(tables.prosperityData, &ProsperityInfo::giftIconPath, "Prosperity");
}

TEST_F(Catalogue, TheFontsHaveEveryCharacterOfBothLanguages) {
    Font font;
    for (const LanguageInfo& row : tables.languageData.rows())
        for (std::string_view text : row.languageLst)
            while (!text.empty())
                if (const char32_t character = utf8::take(text); character != '\n')
                    font.glyph(character);
}

TEST_F(Catalogue, TheTreasureBoxRewardsNameRows) {
    for (const GameDetailInfo& row : tables.excelData.rows()) {
        const auto value = [&](int index) { return static_cast<int>(row.valueLst.at(index)); };
        // These rows hold knapsack ids at the places 1 and 3. The results are dropped, since a
        // missing row is logged by the lookup.
        if (row.id >= 301 && row.id <= 304) {
            tables.getKnapsackInfo(value(1));
            tables.getKnapsackInfo(value(3));
        } else if (row.id >= 351 && row.id <= 399) {
            // The first value tells what the second one names: 1 stands for an ornament, and other
            // values for a land.
            EXPECT_TRUE(value(0) == 1 ? !!tables.getOrnamentInfo(value(1)) : !!tables.getLandInfo(value(1))) << row.id;
        }
    }
}

TEST_F(Catalogue, EveryFishHasItsModelAndItsSchoolOrPath) {
    for (const FishInfo& fish : tables.fishData.rows()) {
        loadTemplate(fmt::format("Prefabs/Model/Fish/Fish_{}", fish.id));
        if (fish.fishSizeType == kHugeFishSize)
            loadTemplate(fmt::format("Prefabs/Model/BigFishTarget{}", fish.id % kHugeFishIds));
        else
            SmallFishInfo::load(fish.smallFishId);
    }
}

TEST_F(Catalogue, EveryOrnamentHasAModelAndOneTriggerAtItsOrigin) {
    for (const OrnamentInfo& row : tables.ornamentData.rows()) {
        Node* ornament = instantiate(templateOf(row));
        // The failed load is in the log by now, so the remaining rows can still be checked.
        if (ornament == nullptr)
            continue;
        EXPECT_TRUE(modelOf(*ornament).mesh()) << row.id;
        // An ornament may have more triggers around it, but exactly one has to sit at its own
        // origin.
        const auto atOrigin = [](OrnamentPosTrigger* trigger) { return trigger->node().localPosition() == Vec3(0); };
        EXPECT_EQ(std::ranges::count_if(ornament->getAllInChildren<OrnamentPosTrigger>(), atOrigin), 1) << row.id;
    }
}

TEST_F(Catalogue, TheCellsOfEveryLandLieJustBelowTheGroundThatIsDrawn) {
    constexpr float kBumps = 0.1F;
    for (const LandInfo& row : tables.landData.rows()) {
        Node& land = build(row);
        const Node* cells = land.find("Maps");
        const bool hasCells = cells != nullptr && cells->childCount() > 0;
        EXPECT_EQ(hasCells, row.id != kBoxLand) << row.id;
        // Lands are built in the same place, so only the one under test stays active. Otherwise a
        // ray could hit a neighbour's ground.
        land.setActive(hasCells);
        if (!hasCells)
            continue;
        MeshRenderer& model = modelOf(land);
        // The collider takes the drawn mesh, so the ray measures what the player sees.
        model.node().require<MeshCollider>().setMesh(model.mesh());
        for (const Node& cell : cells->children()) {
            // A little off the middle, where many triangles may meet in a point.
            const Vec3 above = cell.position() + Vec3(0.03F, MapEntity::kDepth + kBumps, 0.02F);
            // The ray starts kBumps above the height where the ground should be and is twice as
            // long, so the ground may lie up to 0.1 higher or lower. The mask keeps it to the
            // model's layer.
            EXPECT_TRUE(physics::raycast({above, -kUp}, 2 * kBumps, 1U << model.node().layer())) << row.id;
        }
        land.setActive(false);
    }
}

// In CIELAB the usual light green lies about 21 from a lawn, and more than 60 from sand.
TEST_F(Catalogue, TheCellsOfAFootprintStandOutOnEveryGroundThatTheyCover) {
    constexpr float kApart = 40;
    const auto check = [&](int id, const Node& entity) {
        const Node* cells = entity.find("Maps");
        if (cells == nullptr)
            return;
        // Starts at the limit, so the values stay there unless some cell comes closer. An entity
        // with a cell at a distance of 25 would report 25.
        std::array<float, 2> least{kApart, kApart}; // where it does not fit, and where it does
        for (const Node& cell : cells->children()) {
            const Color ground = groundOn(modelOf(entity), cell);
            for (const bool fits : {false, true}) {
                const Material& look = *MaterialUtils::footprint(fits, cell.require<OrnamentPosItem>().ground);
                // The footprint's colour is laid over the ground first, as a see-through colour
                // would otherwise be judged without what shines through it.
                const Color seen = Color::fromVec4(*look.findVector("_Color")).over(ground);
                least.at(fits) = std::min(least.at(fits), difference(seen, ground));
            }
        }
        EXPECT_GE(least[1], kApart) << id << " fits";
        EXPECT_GE(least[0], kApart) << id << " does not fit";
    };
    for (const LandInfo& row : tables.landData.rows())
        check(row.id, build(row));
    for (const OrnamentInfo& row : tables.ornamentData.rows())
        check(row.id, build(row));
}

TEST_F(Catalogue, EveryLayoutHoldsItsGroupAndStandsOnFreeCells) {
    for (const OrnamentGroupInfo& group : tables.ornamentGroupData.rows()) {
        const auto layout = UserOrnamentGroupEditorData::load(group.editorDataId);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->userLandInfo->curLandInfo->id, group.LandId);
        // The cells of the land that no ornament of the layout has taken yet.
        std::unordered_set<Hex> free;
        for (const Node& cell : build(*layout->userLandInfo->curLandInfo).child("Maps").children())
            free.insert(cellUnder(cell));

        std::vector<int> ids;
        for (const auto& entry : layout->userOrnamentInfoLst) {
            ids.push_back(entry->curOrnamentInfo->id);
            Node& ornament = build(*entry->curOrnamentInfo);
            ornament.setPosition(ConvertUtils::StringToVector3(entry->localPosition));
            ornament.setEulerAngles(ConvertUtils::StringToVector3(entry->localEurAngle));
            // Erasing gives 1 just for a cell that belongs to the land and is still free. A
            // trigger beyond the edge and one on a taken cell both give 0. The place and turn must
            // be set before this, as they move the triggers.
            for (const OrnamentPosTrigger* trigger : ornament.getAllInChildren<OrnamentPosTrigger>())
                EXPECT_EQ(free.erase(cellUnder(trigger->node())), 1U) << ids.back();
        }
        // The order in the layout does not matter, but an ornament named twice must stand there
        // twice.
        EXPECT_THAT(ids, testing::UnorderedElementsAreArray(group.OrnamentIdLst));
    }
}

// Two lands' hulls are apart when their models' reaches along the line between their middles add up to less than the
// distance: the line across it, at the gap, parts them.
TEST_F(Catalogue, NoTwoLandsOverlapAtTheirDefaultPlaces) {
    struct Place {
        int id;
        Vec3 middle;
        const Node* land;
    };
    // The box's land comes in twice, so that both its places are checked against the other lands.
    std::vector<Place> places;
    for (const LandInfo& row : tables.landData.rows()) {
        const Node* land = &build(row);
        if (row.id == kBoxLand) {
            // Where it lands, and where it stands from the next start on.
            places.push_back({row.id, {-11.42F, 0, 17.19F}, land});
            places.push_back({row.id, {-12.57F, 0, 17.19F}, land});
            continue;
        }
        // The last two characters of the path number the land from 1: a path ending in 03 gives
        // slot 2.
        const int slot = std::stoi(row.prefabPath.substr(row.prefabPath.size() - 2)) - 1;
        // Lands with ids below the box's take their places from the second list.
        const Vec3 middle = row.id < kBoxLand ? GameMgr::getLandDefaultPos2(slot) : GameMgr::getLandDefaultPos(slot);
        places.push_back({row.id, middle, land});
    }
    // The farthest that a land's vertices reach from its middle towards another, measured flat.
    // Vertices are taken relative to where the land was built, because it is never moved to its
    // default place.
    const auto reachTowards = [](const Place& place, Vec3 other) {
        const Vec3 way = glm::normalize(other - place.middle);
        const MeshRenderer& model = modelOf(*place.land);
        float reach = 0;
        for (const Vertex& vertex : model.mesh()->data().vertices) {
            const Vec3 out = model.node().transformPoint(vertex.position) - place.land->position();
            reach = std::max(reach, out.x * way.x + out.z * way.z);
        }
        return reach;
    };
    // Only pairs with the smaller id first are measured, so each pair counts once. This also skips
    // the box's two places against each other, since they share an id.
    for (const Place& a : places)
        for (const Place& b : places)
            EXPECT_TRUE(a.id >= b.id ||
                        glm::distance(a.middle, b.middle) > reachTowards(a, b.middle) + reachTowards(b, a.middle))
                << a.id << ", " << b.id;
}

} // namespace
} // namespace tess
