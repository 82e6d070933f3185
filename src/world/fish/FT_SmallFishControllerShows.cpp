// How a fish that the player has just won arrives in the tank.
#include "config/GameConfig.h"
#include "economy/save/records/UserFishInfo.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Input.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/fish/FT_SmallFishController.h"
#include "world/fish/FishModel.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/LandEntity.h"

namespace tess {
namespace {

constexpr int kLastSmallFishId = 4000;
constexpr Key kHugeFishKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3};
// Shorter than the effect's 2 seconds, so the fish appears while the flash still has 0.15 seconds
// to run.
constexpr float kArrivalDelay = 1.85F;
constexpr float kEffectSeconds = 2;
constexpr float kHugeEffectSize = 5;
constexpr float kShowDistance = 11;
constexpr float kHugeShowDistance = 50;
constexpr float kShowYaw = -180;
constexpr float kShowPitch = 20;
const Vec3 kSpawnOffsetFromLand{0, 8, -2};

FT_CameraController& camera() {
    return FishTankMgr::getInst().CameraController();
}

} // namespace

void FT_SmallFishController::CreateNewFish(const Shared<UserFishInfo>& record) {
    if (record->row().isHuge())
        CreateHugeFish(record->row().id, false);
    else
        CreateNewSmallFish(record);
}

void FT_SmallFishController::CreateNewSmallFish(const Shared<UserFishInfo>& record) {
    if (GameConfig::isTestFree)
        testCreateFish(record);
    else
        startRoutine(DelayCreateNewSmallFish(record));
}

void FT_SmallFishController::testCreateFish(const Shared<UserFishInfo>& record) {
    // Index 0 makes it follow the school's first fish; in an empty school it becomes that first
    // fish and has no leader.
    schoolOf(*record).add(record, newFishSpawnPoint(), 0);
}

// The routine holds its own share of the record, which has to outlive the wait. The player's
// control is off until the fish has been added, so a new way out before that point must give it
// back.
Routine FT_SmallFishController::DelayCreateNewSmallFish(Shared<UserFishInfo> record) {
    FishTankMgr::getInst().setUserCanCtrl(false);
    // Worked out once, so that the flash, the camera and the fish share one place even if the
    // lands change during the wait.
    const Vec3 spawnPoint = newFishSpawnPoint();
    CreateEffect(spawnPoint, 1, kEffectSeconds);
    camera().setCameraFollow2(spawnPoint, kShowDistance);
    camera().setLimitedAngleX(kShowYaw);
    camera().setMoveLimitedAngleY(kShowPitch);
    co_await seconds(kArrivalDelay);

    // Null without a model. Control returns and the popout opens even then; just the camera's move
    // to the fish is left out.
    const SmallFish* fish = schoolOf(*record).add(record, spawnPoint, 0);
    FishTankMgr::getInst().setUserCanCtrl(true);
    CreateFishOver(record->row().id);
    if (fish)
        camera().cacheFollowTarget(fish->node(), SmallFish::kFollowDistance);
}

Vec3 FT_SmallFishController::newFishSpawnPoint() const {
    const auto& lands = FishTankMgr::getInst().LandController().CurLandEntityLst();
    // The head is the land's map of cells, or the land itself for one without, as a damaged save may hold.
    return lands.empty() ? birthPos->position() : lands.front()->Tr_Head().position() + kSpawnOffsetFromLand;
}

void FT_SmallFishController::CreateHugeFish(int fishId, bool isInit) {
    // The path node carries the fish and is chosen by the remainder: 4001 loads BigFishTarget1.
    // Without it no fish is made and no popout opens.
    Node* path = ResourcesMgr::getInst().getPrefab("Model/BigFishTarget" + std::to_string(fishId % kLastSmallFishId),
                                                   &FishTankMgr::getInst().node());
    if (!path)
        return;
    if (isInit)
        mountHugeFish(fishId, *path);
    else
        startRoutine(showHugeFish(fishId, path));
}

Routine FT_SmallFishController::showHugeFish(int fishId, Handle<Node> path) {
    CreateEffect(path->position(), kHugeEffectSize, kEffectSeconds);
    camera().setCameraFollow2(path->position(), kHugeShowDistance);
    // The path node stands in as the camera's target until the fish is mounted on it.
    camera().cacheFollowTarget(*path, 0);
    co_await seconds(kArrivalDelay);

    Node* fish = mountHugeFish(fishId, *path);
    CreateFishOver(fishId);
    if (fish)
        camera().cacheFollowTarget(*fish, 0);
}

Node* FT_SmallFishController::mountHugeFish(int fishId, Node& path) {
    Node* fish = createFishModel(fishId, path);
    if (fish) {
        // The path does the moving, so the fish sits at its origin, unturned.
        fish->setLocalPosition({});
        fish->setLocalRotation({});
        // Counted only once the model exists, because fishShown() starts from this number.
        ++hugeFishCount;
    }
    return fish;
}

void FT_SmallFishController::CreateEffect(Vec3 position, float size, float destroyTime) {
    if (Node* effect = ResourcesMgr::getInst().getPrefab("Effect/Effects_FishPlay")) {
        effect->setPosition(position);
        // The size goes to the direct children; the root keeps its own scale.
        for (Node& part : effect->children())
            part.setLocalScale(size);
        effect->destroy(destroyTime);
    }
    // Outside the condition, so the sound plays even when the effect has no prefab.
    AudioMgr::getInst().PlayEffect(Sound::kCreateFish);
}

void FT_SmallFishController::CreateFishOver(int fishId) {
    UIViewMgr::getInst().OpenPopout(
        fishId <= kLastSmallFishId ? ViewName::MS_FishRewardPopout : ViewName::MS_FishRewardBigPopout, fishId);
}

void FT_SmallFishController::update() {
    // The key is tested first, so its flag is set only by a press, and later presses of that key
    // do nothing. Digit2 has i = 1 and makes fish 4002.
    for (int i = 0; i < std::ssize(kHugeFishKeys); ++i)
        if (input().keyDown(kHugeFishKeys[i]) && !std::exchange(hugeKeyUsed[i], true))
            CreateHugeFish(kLastSmallFishId + 1 + i, false);
}

} // namespace tess
