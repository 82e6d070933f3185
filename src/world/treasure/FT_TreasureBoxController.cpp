/*
 * Runs the treasure box from a saved record and the game clock. Init takes the record, which the
 * other methods use without a check, and createTreasureBoxLand builds the land, finds its
 * animations and starts countDown. Once a second countDown derives the state from the two end
 * times and passes it to switchTreasureBoxState, which writes it to the record and swaps the
 * model. The state is held twice: onClickBox and openTreasureBoxPopout go by the record's, while
 * openBoxAnim goes by the member, which can lag behind until the next step.
 */
#include "world/treasure/FT_TreasureBoxController.h"

#include "config/GameConfig.h"
#include "economy/AllDataMgr.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Attributes.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/ConvertUtils.h"
#include "framework/utils/GameDataUtils.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/placement/LandEntity.h"
#include "world/placement/TransformText.h"

namespace tess {
namespace {

const Vec3 kFlightStart{-12.57F, -13, 17.19F};
const Vec3 kFlightEnd{-11.42F, GameConst::Land_DelatY, 17.19F};
/// Where the box stands from the next start on: a little beside where it landed.
const Vec3 kSavedPlace{kFlightStart.x, kFlightEnd.y, kFlightEnd.z};
constexpr float kFlightSeconds = 3;
constexpr float kWatchDistance = 10;
constexpr float kWatchPitch = 20;
constexpr float kWatchYaw = -180;
constexpr std::int64_t kSecondaryRewardWait = 100LL * 24 * 60 * 60;

constexpr TreasureBoxState kShownStates[] = {TreasureBoxState::State_1, TreasureBoxState::State_2,
                                             TreasureBoxState::State_3};

bool isReady(TreasureBoxState state) {
    return state == TreasureBoxState::State_2 || state == TreasureBoxState::State_3;
}

Animation* animationOf(const Node* model) {
    return model ? model->get<Animation>() : nullptr;
}

} // namespace

TESS_COMPONENT(FT_TreasureBoxController);

void FT_TreasureBoxController::describe(Attributes& attributes) {
    attributes.add("state_Time_1", &FT_TreasureBoxController::state_Time_1);
    attributes.add("openStr", &FT_TreasureBoxController::openStr);
    attributes.add("closeStr", &FT_TreasureBoxController::closeStr);
}

void FT_TreasureBoxController::Init() {
    userTreasureBoxInfo = AllDataMgr::getInst().curUserTreasureBoxInfo;
    if (userTreasureBoxInfo->state != TreasureBoxState::None)
        createTreasureBoxLand(true);
}

void FT_TreasureBoxController::createTreasureBoxLand(bool isInit) {
    const Shared<UserLandInfo> record = userTreasureBoxInfo->curUserTB_LandInfo;
    Node* land = record ? ResourcesMgr::getInst().getPrefab("FT_Land/" + record->row().prefabPath, &node()) : nullptr;
    if (!land)
        return;
    landEntity = land->getInChildren<tess::LandEntity>();
    landEntity->Init(record, true);
    // A record that has no position yet flies in even at a start.
    if (isInit && !record->position.empty()) {
        land->setPosition(ConvertUtils::StringToVector3(record->position));
        land->setEulerAngles(ConvertUtils::StringToVector3(record->eurAngle));
        land->setLocalScale(ConvertUtils::StringToVector3(record->lossySacle));
    } else {
        flyIn();
    }
    // modelOf searches under landEntity, so this has to come after it is set.
    boxAnim_1 = animationOf(modelOf(TreasureBoxState::State_2));
    boxAnim_2 = animationOf(modelOf(TreasureBoxState::State_3));
    for (Animation* animation : {boxAnim_1.get(), boxAnim_2.get()})
        if (animation)
            animation->play(closeStr);
    // The state of a box that holds a rarity is already in the record, so switchTreasureBoxState
    // would see no change and swap no model; showModel is called directly. The end times are kept
    // here, whereas a reset writes new ones.
    if (isInit && userTreasureBoxInfo->holdsRarityBack())
        showModel(userTreasureBoxInfo->state);
    else
        ResetTreasureState();
    startRoutine(countDown());
}

void FT_TreasureBoxController::flyIn() {
    Node& land = landEntity->node();
    land.setPosition(kFlightStart);
    landEntity->ClearMoveStack();
    // The move stack is cleared at take-off and pushed to once on landing, so no point of the
    // flight gets on it from here.
    tweens::moveTo(land, kFlightEnd, kFlightSeconds).ease(Ease::InOutBack).onComplete([entity = landEntity] {
        entity->PushMovePos();
    });

    UserLandInfo& record = *userTreasureBoxInfo->curUserTB_LandInfo;
    // Written at take-off, not on landing: a start that finds this position in the record places
    // the land at once.
    record.position = transformText(kSavedPlace);
    record.eurAngle = transformText(node().eulerAngles());
    record.lossySacle = transformText(node().lossyScale());

    FT_CameraController& camera = FishTankMgr::getInst().CameraController();
    camera.reSetCameraPos();
    camera.setMoveLimitedAngleY(kWatchPitch);
    camera.setLimitedAngleX(kWatchYaw);
    camera.setCameraFollow(kSavedPlace, kWatchDistance);

    // Control comes back after the same 3 seconds that the flight takes.
    FishTankMgr::getInst().setUserCanCtrl(false);
    callAfter(kFlightSeconds, [] { FishTankMgr::getInst().setUserCanCtrl(true); });
}

void FT_TreasureBoxController::ResetTreasureState() {
    const std::int64_t now = GameDataUtils::getCurDayTotalSeconds();
    // With 5 minutes and a clock of 1000 the box is ready at 1300, and the second wait of 100
    // days, 8,640,000 seconds, ends at 8,641,000. Fractions of a second are cut off.
    userTreasureBoxInfo->state_1_EndTime = now + static_cast<std::int64_t>(state_Time_1 * 60);
    userTreasureBoxInfo->state_2_EndTime = now + kSecondaryRewardWait;
    switchTreasureBoxState(TreasureBoxState::State_1);
}

Routine FT_TreasureBoxController::countDown() {
    state = TreasureBoxState::None;
    for (;;) {
        // Worked out from the clock each time rather than counted down, so a late step or a
        // changed end time is caught up at the next pass.
        state = stateByClock();
        switchTreasureBoxState(state);
        co_await seconds(1);
    }
}

TreasureBoxState FT_TreasureBoxController::stateByClock() const {
    const std::int64_t now = GameDataUtils::getCurDayTotalSeconds();
    // The end time itself belongs to the next state: with an end at 1300, a clock of 1299 gives
    // State_1 and 1300 gives State_2.
    if (now < userTreasureBoxInfo->state_1_EndTime)
        return TreasureBoxState::State_1;
    return now < userTreasureBoxInfo->state_2_EndTime ? TreasureBoxState::State_2 : TreasureBoxState::State_3;
}

bool FT_TreasureBoxController::holdRarityBack(const BoxRewardInfo& rarity) {
    if (!userTreasureBoxInfo->holdRarityBack(rarity, GameDataUtils::getCurDayTotalSeconds()))
        return false;
    // Refreshed at once, so openBoxAnim need not wait for the next step of the countdown.
    state = stateByClock();
    switchTreasureBoxState(state);
    return true;
}

void FT_TreasureBoxController::switchTreasureBoxState(TreasureBoxState newState) {
    if (std::exchange(userTreasureBoxInfo->state, newState) != newState)
        showModel(newState);
}

void FT_TreasureBoxController::showModel(TreasureBoxState shown) const {
    // Each model found is set either on or off, so None would hide them all.
    for (const TreasureBoxState model : kShownStates)
        if (Node* found = modelOf(model))
            found->setActive(model == shown);
}

Node* FT_TreasureBoxController::modelOf(TreasureBoxState shown) const {
    return landEntity ? landEntity->node().find("Mode/" + std::to_string(static_cast<int>(shown))) : nullptr;
}

void FT_TreasureBoxController::openBoxAnim() {
    // Both models must have their animation, or neither lid moves.
    if (!boxAnim_1 || !boxAnim_2)
        return;
    if (state == TreasureBoxState::State_3)
        boxAnim_2->play(openStr);
    else if (state == TreasureBoxState::State_2)
        boxAnim_1->play(openStr);
}

void FT_TreasureBoxController::openTreasureBoxPopout() {
    if (userTreasureBoxInfo->state != TreasureBoxState::None)
        return;
    UIViewMgr::getInst().OpenPopout(ViewName::MS_TreasureBoxPopout, userTreasureBoxInfo);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Luckychest_Click);
}

void FT_TreasureBoxController::openTreasureBoxRewardPopout() {
    UIViewMgr::getInst().OpenPopout(ViewName::MS_TreasureBoxRewardPopout, userTreasureBoxInfo);
}

void FT_TreasureBoxController::onClickBox() {
    if (isReady(userTreasureBoxInfo->state))
        openTreasureBoxRewardPopout();
}

LandEntity* FT_TreasureBoxController::LandEntity() const {
    return landEntity.get();
}

} // namespace tess
