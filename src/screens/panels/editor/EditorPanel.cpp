/*
 * Runs the placement editor's screen as a small state machine over what is selected: nothing, an
 * ornament or a land. The selection arrives by event in onSetEditorIndex, and controller() maps it
 * to the matching placement controller. showSelection redraws the tip, the sell or discard button,
 * the note and the confirm button from that state, so it has to run after the state is set.
 * Validity reports come back from the controllers through the two drag handles. Apart from the
 * selection, angleIndex drives the camera's pitch lock, which opening sets and closing lifts.
 */
#include "screens/panels/editor/EditorPanel.h"

#include "economy/AllDataMgr.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/language/LanguageBase.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/GameDataUtils.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "screens/panels/editor/ED_DragUI.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/OrnamentEntity.h"
#include "world/touch/FT_TouchController.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tess {
namespace {

constexpr float kHomeYaw = -180;
constexpr float kTiltedPitch = 45;
// Just short of 90, where yaw and roll turn about the same axis and the yaw read back from the
// camera would be ambiguous.
constexpr float kTopPitch = 89;
// Not an angle: setLockAngle passes it in place of a pitch to lift the lock.
constexpr float kFreePitch = -1;
constexpr float kPitchOnLeaving = 20;
constexpr float kAngleTolerance = 1;
constexpr float kIndicatorInterval = 0.5F;

constexpr Color kInvalid = Color::fromRgb(0xFF3B4E);
constexpr Color kUnchosen = Color::fromRgb(0x8FA3BA);

constexpr int kKeepEditingText = 4706;
constexpr int kSellText = 95002;
constexpr int kDiscardText = 95003;

// Both by EditorPanelState.
constexpr std::array kStateNames{"None", "Ornament", "Land"};
constexpr std::array kTipTexts{95010, 95011, 95012};

FT_LandController& lands() {
    return FishTankMgr::getInst().LandController();
}

FT_OrnamentController& ornaments() {
    return FishTankMgr::getInst().OrnamentController();
}

FT_CameraController& camera() {
    return FishTankMgr::getInst().CameraController();
}

/// What the note says of a preview that fits nowhere. Where Make room can free a spot, what it does; else what the
/// player can do instead.
int noRoomText(const FT_OrnamentController::NoRoom& noRoom) {
    constexpr int kMakeRoomOnIsland = 95013;
    constexpr int kMakeRoomInTank = 95015;
    constexpr int kTankFull = 95016;
    constexpr int kIslandFull = 95017;
    constexpr int kPrizeKept = 95018;
    // The order decides: room that can be made wins over the other flags. With canBeMade and
    // isKeptByTheBox both false, an island's own ornament that fits elsewhere gets kIslandFull,
    // and one that does not gets kTankFull.
    if (noRoom.canBeMade)
        return noRoom.isIslandsOwn ? kMakeRoomOnIsland : kMakeRoomInTank;
    if (noRoom.isKeptByTheBox)
        return kPrizeKept;
    return noRoom.isIslandsOwn && noRoom.fitsElsewhere ? kIslandFull : kTankFull;
}

/// What the note over a preview that fits nowhere tells: empty without such a preview.
const std::optional<FT_OrnamentController::NoRoom>& noRoomIn(EditorPanelState state) {
    // Static because the function returns a reference, which to a local would dangle.
    static const std::optional<FT_OrnamentController::NoRoom> kNone;
    return state == EditorPanelState::Ornament ? ornaments().previewNoRoom() : kNone;
}

FT_TouchController& touches() {
    return FishTankMgr::getInst().TouchController();
}

/// The record of the selected ornament, if that is placed and was bought from the catalogue.
Shared<UserOrnamentInfo> sellableOrnament() {
    if (!ornaments().curOrnamentEntity || ornaments().hasPreview())
        return nullptr;
    const Shared<UserOrnamentInfo>& record = ornaments().curOrnamentEntity->CurUserOrnamentInfo();
    return record->curOrnamentUserType == OrnamentUserType::Sale ? record : nullptr;
}

void showChosen(const Node& angle, bool isChosen) {
    angle.require<Image>().setEnabled(isChosen);
    angle.child<Image>("Image").setColor(isChosen ? kWhite : kUnchosen);
}

} // namespace

TESS_COMPONENT(EditorPanel);

void EditorPanel::InitView(const ViewData& /*data*/) {
    eD_LandDragUI = child<ED_LandDragUI>("bg/LandDragUI");
    // The qualifier is needed because the class has a method of the same name, which hides the
    // type in here.
    eD_OrnamentDragUI = child<tess::ED_OrnamentDragUI>("bg/OrnamentDragUI");
    eD_LandDragUI->Init(*this);
    eD_OrnamentDragUI->Init(*this);
    onSetMask(false);
    child("Tips/Tip/Mouse").setActive(!platform().isPhone());
    child("Tips/Tip/Fingers").setActive(platform().isPhone());

    bindButton("bg/Btn_Close", &EditorPanel::onCloseClick);
    bindButton("bg/Btn_ResetPos", &EditorPanel::onResetClick);
    bindButton("bg/Btn_SetAngle", &EditorPanel::onSetAngleClick);
    bindButton("bg/Btn_Destroy", &EditorPanel::onDestroyClick);
    bindButton("bg/NoRoom/Btn_MakeRoom", &EditorPanel::onMakeRoomClick);
    btn_True = bindButton("bg/Btn_True", &EditorPanel::onTrueClick);
    btn_Back = bindButton("bg/Btn_Back", &EditorPanel::onBackClick);
    img_True = child<Image>("bg/Btn_True/Image");
    noRoomNote = child("bg/NoRoom");
    // Measured here, before showNoRoom starts to resize the text; a later reading would give the
    // changed width.
    const auto& noteText = child<RectTransform>("bg/NoRoom/Text");
    noteBesideButton = noteText.size().x;
    // Takes the text's left offset as the margin on both sides: a note 600 wide with its text at
    // 20 leaves 560.
    noteAlone = child<RectTransform>("bg/NoRoom").size().x - 2 * noteText.anchoredPosition().x;
    CheckInit();
}

void EditorPanel::OpenView(const ViewData& data) {
    PanelBase::OpenView(data);
    // angleIndex outlives a closing, so the panel opens at the angle chosen last.
    setLockAngle(true);
    enterTIme = GameDataUtils::getCurDayTotalSeconds();
    // A preview's drag handle may have hidden it during the last visit.
    btn_Back->node().setActive(true);
    child("Tips").setActive(true);
    showSelection();
    lookAtLand(camera().node().eulerAngles().y);
}

void EditorPanel::CloseView(const ViewData& data) {
    PanelBase::CloseView(data);
    curEditorPanelState = EditorPanelState::None;
    onSetMask(false);
    FishTankMgr::getInst().setIsEditorMode(false);
    setLockAngle(false);

    // A clock set back while the panel was open gives no time at all, rather than time taken away.
    std::int64_t& totalEditTime = AllDataMgr::getInst().curUserWaterInfo->totalEditTime;
    totalEditTime += std::max<std::int64_t>(GameDataUtils::getCurDayTotalSeconds() - enterTIme, 0);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Edit_close);
    // Sends the running total, not this visit alone: 90 seconds added to 300 are sent as 390.
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Edit_time, totalEditTime);
}

void EditorPanel::onRegisterEvent() {
    eD_LandDragUI->Register(lands());
    eD_OrnamentDragUI->Register(ornaments());
    listen(EventConst::onEditorPanelSetEditorIndexEvent, &EditorPanel::onSetEditorIndex);
    listen(EventConst::onEditorPanelActiveMaskEvent, &EditorPanel::onSetMask);
}

void EditorPanel::onUnRegisterEvent() {
    // Guards against an end before InitView has found the handles; UnRegister itself puts up with
    // a repeated call.
    if (eD_LandDragUI)
        eD_LandDragUI->UnRegister();
    if (eD_OrnamentDragUI)
        eD_OrnamentDragUI->UnRegister();
}

void EditorPanel::onSetEditorIndex(EditorPanelState state) {
    curEditorPanelState = state;
    log::info(">>>>>>>>>>>>{}", kStateNames.at(static_cast<std::size_t>(state)));
    showSelection();
}

void EditorPanel::onSetMask(bool isShown) const {
    child("bg/Tr_Mask").setActive(isShown);
    // The tips stay away until the next opening, for a show ends with the panel closing.
    if (isShown)
        child("Tips").setActive(false);
}

DragControllerBase* EditorPanel::controller() const {
    switch (curEditorPanelState) {
    case EditorPanelState::Land: return &lands();
    case EditorPanelState::Ornament: return &ornaments();
    default: return nullptr;
    }
}

bool EditorPanel::hasPreview() const {
    return controller() != nullptr && controller()->hasPreview();
}

void EditorPanel::showSelection() const {
    child<LanguageTxt>("Tips/Tip/Text").setKeyID(kTipTexts.at(static_cast<std::size_t>(curEditorPanelState)));
    child<LanguageTxt>("bg/Btn_Destroy/Txt_Name").setKeyID(hasPreview() ? kDiscardText : kSellText);
    // Grey means selected but neither discardable nor sellable: a placed ornament that is not of
    // the Sale type greys it, a preview or an empty selection does not.
    child<CanvasGroup>("bg/Btn_Destroy").setGrey(controller() != nullptr && !hasPreview() && !sellableOrnament());
    showNoRoom();
    // Clears a red tint left by the previous selection; the controller's next report may set it
    // again.
    showConfirm(true);
}

void EditorPanel::showNoRoom() const {
    const std::optional<FT_OrnamentController::NoRoom>& found = noRoomIn(curEditorPanelState);
    noRoomNote->setActive(found.has_value());
    if (!found)
        return;
    child<LanguageTxt>("bg/NoRoom/Text").setKeyID(noRoomText(*found));
    child<RectTransform>("bg/NoRoom/Text").setSize(0, found->canBeMade ? noteBesideButton : noteAlone);
    child("bg/NoRoom/Btn_MakeRoom").setActive(found->canBeMade);
}

// The note is just shown or hidden here; its wording and button stay as showNoRoom last set them.
void EditorPanel::showValidity(bool isValid) const {
    showConfirm(isValid);
    // The note is there while the preview cannot stay where it is, and goes where it can, as on another land.
    noRoomNote->setActive(!isValid && noRoomIn(curEditorPanelState).has_value());
}

void EditorPanel::showConfirm(bool isValid) const {
    btn_True->setInteractable(isValid);
    img_True->setColor(isValid ? kWhite : kInvalid);
}

void EditorPanel::update() {
    // The check below runs at most twice a second. Time beyond the interval is dropped: frames of
    // 0.2 seconds trigger it at 0.6 and start again from 0.
    timerDelay += Time::delta();
    if (timerDelay < kIndicatorInterval)
        return;
    timerDelay = 0;
    const Vec3 angles = camera().node().eulerAngles();
    // The mark shows at the home view, within one degree on both axes. Plain subtraction would
    // fail on the yaw: 179.5 and -180 are half a degree apart, not 359.5.
    child("bg/Btn_ResetPos/bg")
        .setActive(std::abs(deltaAngle(angles.x, kTiltedPitch)) < kAngleTolerance &&
                   std::abs(deltaAngle(angles.y, kHomeYaw)) < kAngleTolerance);
}

void EditorPanel::onTrueClickEvent() {
    playClickSound();
    onTrueClick();
}

void EditorPanel::onTrueClick() {
    log::info(">>>>>>>>>>>>>>>>>>>>>>{}", kStateNames.at(static_cast<std::size_t>(curEditorPanelState)));
    // Placed ahead of the branches so that the path with nothing selected, which returns early,
    // sets it too.
    touches().setDelayTouchTimer();
    if (curEditorPanelState == EditorPanelState::Land)
        lands().IdleCurLandEntity();
    else if (curEditorPanelState == EditorPanelState::Ornament)
        ornaments().IdleCurOrnamentEntity();
    else
        return;

    // A refused place keeps the selection; a failed payment has taken the preview away and closed the panel.
    const bool wasRefused = touches().touchEditorState() != TouchEditorState::None;
    // The state is read again because the call above can close the panel, and CloseView resets it
    // to None.
    if (wasRefused || curEditorPanelState == EditorPanelState::None)
        return;
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Edit_confirm);
    curEditorPanelState = EditorPanelState::None;
    showSelection();
}

void EditorPanel::onBackClick() {
    if (curEditorPanelState == EditorPanelState::Land)
        lands().BackCurLandEntity();
    else if (curEditorPanelState == EditorPanelState::Ornament)
        ornaments().BackCurOrnamentEntity();
    touches().setDelayTouchTimer();
}

// The button is shown only where a spot can be freed.
void EditorPanel::onMakeRoomClick() {
    touches().setDelayTouchTimer();
    // A true result redraws the selection, which asks the controller anew whether the preview
    // still lacks room.
    if (curEditorPanelState == EditorPanelState::Ornament && ornaments().makeRoom())
        showSelection();
}

void EditorPanel::onDestroyClick() {
    if (hasPreview()) {
        // Must precede closing: CloseView resets the state to None, and discardPreview would then
        // pick the ornament branch.
        discardPreview();
        UIViewMgr::getInst().CloseView(ViewName::EditorPanel);
    } else if (const Shared<UserOrnamentInfo> record = sellableOrnament()) {
        UIViewMgr::getInst().OpenPopout(ViewName::ED_SellOranmentPopout, record);
    }
    touches().setDelayTouchTimer();
}

// A preview is discarded and the panel closes without opening the main screen; an empty selection
// goes straight back to that screen; a placed object being edited asks first.
void EditorPanel::onCloseClick() {
    if (hasPreview()) {
        discardPreview();
        touches().setDelayTouchTimer();
        leave();
    } else if (!controller()) {
        returnToMainScreen();
    } else {
        // The first answer's callback is empty, so editing goes on untouched; the second ends it
        // through cancelEditing, reached through a Handle and not a raw this.
        UIViewMgr::getInst().openCheckTipsView(
            {localised(kKeepEditingText), [] {}, [panel = Handle(this)] { panel->cancelEditing(); }});
    }
}

// Call it while hasPreview() holds: the else branch takes whatever is not a land for an ornament.
void EditorPanel::discardPreview() const {
    if (curEditorPanelState == EditorPanelState::Land)
        lands().OnDestoyCurLandEntity();
    else
        ornaments().DestoryCurOrnamentEntity(true);
}

void EditorPanel::cancelEditing() {
    if (curEditorPanelState == EditorPanelState::Land)
        lands().cancelEditor();
    else
        ornaments().cancleEditor();
    returnToMainScreen();
}

void EditorPanel::leave() {
    camera().setMoveLimitedAngleY(kPitchOnLeaving);
    onCloseView();
}

// Back where the player looked before, though at the pitch of leaving.
void EditorPanel::returnToMainScreen() {
    // Comes first, so that leave() can still put the pitch of leaving over the one that returning
    // home brings.
    camera().returnHome();
    leave();
    UIViewMgr::getInst().OpenPanel(ViewName::MainScenePanel, MainSceneOpenInfo{.isPlayAnim = true});
}

void EditorPanel::onResetClick() {
    camera().setLimitedAngleX(kHomeYaw);
    onSetAngle(0);
    lookAtLand(kHomeYaw);
}

void EditorPanel::onSetAngleClick() {
    // Toggles between 0 and 1, that is 45 and 89 degrees. It has to precede lookAtLand, which
    // takes its pitch from angleIndex.
    onSetAngle(angleIndex == 0 ? 1 : 0);
    lookAtLand(camera().node().eulerAngles().y);
}

void EditorPanel::lookAtLand(float yaw) const {
    if (!controller())
        camera().lookAtLand(lockedPitch(), yaw);
}

void EditorPanel::onSetAngle(int index) {
    angleIndex = index;
    setLockAngle(true);
}

void EditorPanel::setLockAngle(bool isActive) const {
    if (!isActive) {
        camera().setLimitedAngleY(kFreePitch);
        return;
    }
    showChosen(child("bg/Btn_SetAngle/Angle_45"), angleIndex == 0);
    showChosen(child("bg/Btn_SetAngle/Angle_90"), angleIndex != 0);
    camera().setLimitedAngleY(lockedPitch());
}

float EditorPanel::lockedPitch() const {
    return angleIndex != 0 ? kTopPitch : kTiltedPitch;
}

void EditorPanel::ToHideCursor() {
    setPointerShown(false);
}

void EditorPanel::ToShowCursor() {
    setPointerShown(true);
}

Button& EditorPanel::Btn_True() const {
    return *btn_True;
}

Image& EditorPanel::Img_True() const {
    return *img_True;
}

Button& EditorPanel::Btn_Back() const {
    return *btn_Back;
}

// The same button sells a placed ornament and discards a preview.
Button& EditorPanel::Btn_Sell() const {
    return child<Button>("bg/Btn_Destroy");
}

Button& EditorPanel::Btn_ResetPos() const {
    return child<Button>("bg/Btn_ResetPos");
}

Button& EditorPanel::Btn_SetAngle() const {
    return child<Button>("bg/Btn_SetAngle");
}

RectTransform& EditorPanel::Rect_Tips() const {
    return child<RectTransform>("Tips/Tip");
}

// The return type needs no qualifier here, being looked up before the class scope begins.
ED_OrnamentDragUI& EditorPanel::ED_OrnamentDragUI() const {
    return *eD_OrnamentDragUI;
}

} // namespace tess
