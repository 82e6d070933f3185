/*
 * Ties a land's node to its saved record: Init can move the node to the recorded pose, and
 * IdleLandPos writes the present pose back as text. Questions of overlap go to the touch
 * components that Init puts on the meshes of the model, and the land is clear only when each of
 * them is. The paint also covers the ornaments that updateCurCacheOrnament last noted, so that
 * call has to come before setStandardColor; ReSetMaterial takes the paint off and forgets them.
 * Init comes first, because the record is used elsewhere without a check.
 */
#include "world/placement/LandEntity.h"

#include "economy/save/records/UserLandInfo.h"
#include "engine/render/MeshRenderer.h"
#include "framework/events/EventManager.h"
#include "framework/utils/ConvertUtils.h"
#include "framework/utils/LayersConst.h"
#include "platform/Escaped.h"
#include "platform/Log.h"
#include "world/placement/LandEntityTouch.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentEntity.h"
#include "world/placement/TransformText.h"

#include <algorithm>

namespace tess {
namespace {

/// The appear effect is made for an ornament.
constexpr float kAppearEffectScale = 2.8F;
/// A painted land floats a little, or its top would flicker through that of a land that it overlaps.
constexpr float kLiftWhilePainted = 0.015F;

} // namespace

TESS_COMPONENT(LandEntity);

void LandEntity::Init(Shared<UserLandInfo> userLandInfo, bool isInit) {
    curUserLandInfo = std::move(userLandInfo);
    if (isInit)
        takeRecordedPose();
    log::info("{}唯一id：{}", log::escaped(curUserLandInfo->row().name), uniqueID());

    InitMapEneity(MapEntityType::Land);
    for (const MeshRenderer* part : ModeTr().getAllInChildren<MeshRenderer>())
        landEntityTouchArr.emplace_back(part->node().getOrAdd<LandEntityTouch>())->Init(*this);
    InitMat();
    PushMovePos();
    InitCreateFx(LayersConst::Fx, kAppearEffectScale);
    for (Node& point : node().child("FishWalls").children())
        fishMapCheckPointLst.emplace_back(point);

    EventManager::getInst().StartListening(EventConst::onGameFixedSecondUpdateEvent, this,
                                           &LandEntity::updateGroupEarning);
}

Node& LandEntity::Tr_Head() const {
    return MapEntity() ? MapEntity()->node() : node();
}

bool LandEntity::isClear() {
    // The search stops at the first mesh that overlaps, so the touches after it are not asked and
    // this call does not switch on their sensors. A land without meshes counts as clear.
    return std::ranges::all_of(landEntityTouchArr, [](const auto& touch) { return touch->IsTruePos(); });
}

bool LandEntity::IsTruePos() {
    const bool clear = isClear();
    if (clear)
        setGreen();
    else
        setRed();
    return clear;
}

void LandEntity::setStandardColor(const std::shared_ptr<Material>& mat) {
    EntityBase::setStandardColor(mat);
    // The height is set and not added, so painting twice, say red and then green, does not lift
    // the model further.
    ModeTr().setLocalPosition(kUp * kLiftWhilePainted);
    for (const Handle<OrnamentEntity>& ornament : curOrnamentEntityArr)
        ornament->setStandardColor(mat);
}

void LandEntity::ReSetMaterial() {
    EntityBase::ReSetMaterial();
    ModeTr().setLocalPosition(Vec3(0));
    for (const Handle<LandEntityTouch>& touch : landEntityTouchArr)
        touch->rest();
    // The list is emptied as it is read, so a second reset leaves these ornaments alone until they
    // are noted again.
    for (const Handle<OrnamentEntity>& ornament : std::exchange(curOrnamentEntityArr, {}))
        ornament->ReSetMaterial();
}

void LandEntity::takeRecordedPose() {
    const UserLandInfo& record = *curUserLandInfo;
    // An empty position stands for a record without a pose, and then the other two texts are not
    // parsed either.
    if (record.position.empty())
        return;
    node().setPosition(ConvertUtils::StringToVector3(record.position));
    node().setEulerAngles(ConvertUtils::StringToVector3(record.eurAngle));
    node().setLocalScale(ConvertUtils::StringToVector3(record.lossySacle));
}

void LandEntity::IdleLandPos() {
    curUserLandInfo->position = transformText(node().position());
    curUserLandInfo->eurAngle = transformText(node().eulerAngles());
    curUserLandInfo->lossySacle = transformText(node().lossyScale());
    recordOrnaments();
}

void LandEntity::updateCurCacheOrnament() {
    const std::vector<OrnamentEntity*> ornaments = node().getAllInChildren<OrnamentEntity>();
    curOrnamentEntityArr.assign(ornaments.begin(), ornaments.end());
}

void LandEntity::activeTouchTrigger(bool isAcitve) const {
    for (const Handle<LandEntityTouch>& touch : landEntityTouchArr)
        touch->acitveTrigger(isAcitve);
}

OrnamentPosItem* LandEntity::getRandomPos(Vec3 hitPos) const {
    return MapEntity() ? MapEntity()->getRandomPos(hitPos) : nullptr;
}

int LandEntity::ornamentPosItemLstCount() const {
    return MapEntity() ? MapEntity()->ornamentPosItemLstCount() : 0;
}

std::int64_t LandEntity::uniqueID() const {
    return curUserLandInfo->uniqueID;
}

} // namespace tess
