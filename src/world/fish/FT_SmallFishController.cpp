#include "world/fish/FT_SmallFishController.h"

#include "economy/save/records/UserFishInfo.h"
#include "engine/scene/Time.h"
#include "framework/resources/ResourcesMgr.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/fish/FishRange.h"

namespace tess {
namespace {

constexpr float kSchoolLoadInterval = 0.5F;
constexpr std::size_t kFishPerLeader = 10;
constexpr float kBirthSpread = 4;
/// The share of the water's height that loaded fish start in.
constexpr float kBirthBand = 0.6F;
/// The haunt's radius as a share of the camera's distance, and at the least for each root of a fish.
constexpr float kHauntPerDistance = 0.7F;
constexpr float kHauntPerRootOfFish = 0.6F;
constexpr float kLeastHauntRadius = 5.5F;
/// The haunt lies around the camera's target, but begins no nearer than this, which keeps the fish off the lens.
constexpr float kHauntGap = 8;

} // namespace

TESS_COMPONENT(FT_SmallFishController);

void FT_SmallFishController::Init(const SharedList<UserFishInfo>& owned) {
    birthPos = node().child("BirthPos");
    smallFishMapWall = node().child<tess::SmallFishMapWall>("WallParent");
    smallFishMapWall->Init(*birthPos);

    LoadALlSmallFish(owned);
    if (Shared<FishInfo> guide = ResourcesMgr::getInst().getFishInfo(kGuideFishId))
        LoadALlSmallFish({std::make_shared<UserFishInfo>(std::move(guide), UserFishType::None)});
}

void FT_SmallFishController::LoadALlSmallFish(const SharedList<UserFishInfo>& records) {
    startRoutine(DelayLoadAllSmallFish(records));
}

// It works on a copy of the list: a fish that is bought meanwhile comes with its show, and not a second time here.
Routine FT_SmallFishController::DelayLoadAllSmallFish(SharedList<UserFishInfo> records) {
    Dictionary<int, SharedList<UserFishInfo>> bySpecies;
    for (const Shared<UserFishInfo>& record : records)
        bySpecies[record->row().id].push_back(record);

    ++runningLoads;
    for (const auto& species : bySpecies) {
        log::info(">>>>>>>>>>>>>>>>>>{}", species.first);
        if (species.second.front()->row().isHuge()) {
            CreateHugeFish(species.first, true);
        } else {
            loadSchool(species.second);
            co_await seconds(kSchoolLoadInterval);
        }
    }
    --runningLoads;
}

void FT_SmallFishController::loadSchool(const SharedList<UserFishInfo>& records) {
    School& school = schoolOf(*records.front());
    for (const Shared<UserFishInfo>& record : records) {
        const std::size_t leader = school.fish().size() / kFishPerLeader * kFishPerLeader;
        school.add(record, loadedFishSpawnPoint(), leader);
    }
}

// The birth point lies above the ceiling. Spreading the heights over the water puts the fish in view from the start.
Vec3 FT_SmallFishController::loadedFishSpawnPoint() const {
    const Vec3 centre = birthPos->position();
    const Vec3 point = RandomPosOnBorderRange(centre);
    const Bounds water = smallFishMapWall->water();
    const float height = (point.y - centre.y) / kBirthSpread * kBirthBand * water.size().y / 2;
    return {point.x, water.center().y + height, point.z};
}

School& FT_SmallFishController::schoolOf(const UserFishInfo& record) {
    const FishInfo& species = record.row();
    if (!AllSmallFish_Dic.contains(species.id)) {
        Node& folder = Node::create("SFList_" + std::to_string(species.id), &node());
        AllSmallFish_Dic[species.id] = School(folder, getSmallFishInfo(species.smallFishId));
    }
    return AllSmallFish_Dic[species.id];
}

Vec3 FT_SmallFishController::RandomPosOnBorderRange(Vec3 centre) {
    for (int axis = 0; axis < 3; ++axis)
        centre[axis] += rng().range(-kBirthSpread, kBirthSpread);
    return centre;
}

SmallFish* FT_SmallFishController::getSmallFish(int id) const {
    const auto found = AllSmallFish_Dic.find(id);
    return found == AllSmallFish_Dic.end() || found->second.fish().empty() ? nullptr
                                                                           : found->second.fish().front().get();
}

int FT_SmallFishController::fishShown() const {
    int count = hugeFishCount;
    for (const auto& [id, school] : AllSmallFish_Dic)
        for (const Handle<SmallFish>& fish : school.fish())
            count += fish->CurUserFishInfo()->curUserFishType != UserFishType::None ? 1 : 0;
    return count;
}

void FT_SmallFishController::setAllFishFollowTarget(Node* target) {
    for (const auto& [id, school] : AllSmallFish_Dic)
        setFishFollowTargetWithID(target, id);
}

void FT_SmallFishController::setFishFollowTargetWithID(Node* target, int fishID) {
    if (AllSmallFish_Dic.contains(fishID))
        for (const Handle<SmallFish>& fish : AllSmallFish_Dic.at(fishID).fish())
            fish->setTarget(target);
}

void FT_SmallFishController::reSetAllFishFollowTarget() {
    for (const auto& [id, school] : AllSmallFish_Dic)
        for (const Handle<SmallFish>& fish : school.fish())
            fish->reSetTarget();
}

void FT_SmallFishController::lateUpdate() {
    if (AllSmallFish_Dic.empty())
        return;
    const FishRange now = range();
    for (auto& [id, school] : AllSmallFish_Dic)
        school.swim(Time::delta(), now);
}

FishRange FT_SmallFishController::range() const {
    if (!smallFishMapWall->node().activeInHierarchy())
        return {};
    std::size_t count = 0;
    for (const auto& [id, school] : AllSmallFish_Dic)
        count += school.fish().size();
    // It goes by the target point, which stays behind while a fish is followed: that fish would chase its own haunt.
    const FT_CameraController& camera = FishTankMgr::getInst().CameraController();
    const PreCameraPos view = camera.getPreCameraPos();
    const float radius = std::max({kLeastHauntRadius, view.distance * kHauntPerDistance,
                                   std::sqrt(static_cast<float>(count)) * kHauntPerRootOfFish});
    const Vec3 seen = view.curTargetPos + camera.node().forward() * std::max(kHauntGap + radius - view.distance, 0.0F);

    // A camera that looks past the walls draws the fish to that side of the tank, but does not press them to the glass.
    const Bounds water = smallFishMapWall->water();
    const Vec3 leeway = glm::max(water.size() / 2.0F - radius, Vec3(0));
    return {water, glm::clamp(seen, water.center() - leeway, water.center() + leeway), radius};
}

} // namespace tess
