/*
 * Runs photo mode as a chain of steps: the shutter asks for permission, the answer starts a phone
 * or desktop routine, and both end in a shared flash that shows the picture for a verdict. From
 * there the player saves it or goes back to aiming. One picture node is moved between the button
 * groups, of which one is active at a time. The zoom acts directly on the tank's cameras, so it is
 * put back on closing.
 */
#include "screens/main/camera/CameraPanel.h"

#include "economy/Announce.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/sound/AudioMgr.h"
#include "framework/utils/GameDataUtils.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "screens/main/MainScene.h"
#include "services/device/PlatformHelper.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/touch/FT_TouchController.h"

namespace tess {
namespace {

constexpr float standerFieldOfView = 55;
// Divides the field of view: 55 becomes 27.5, which shows less of the tank and so looks closer.
constexpr float kZoomFactor = 2;

constexpr float kPhoneCaptureDelay = 0.1F;
constexpr float kPhoneFlashSeconds = 0.8F;
constexpr float kPhoneNoticeSeconds = 3;
constexpr float kDesktopCaptureDelay = 0.02F;
constexpr float kDesktopFlashSeconds = 0.3F;
constexpr float kDesktopNoticeSeconds = 2;

constexpr int kSavedText = 5101;
constexpr int kNotSavedText = 93505;

} // namespace

TESS_COMPONENT(CameraPanel);

void CameraPanel::describe(Attributes& attributes) {
    attributes.add("sp_x1", &CameraPanel::sp_x1);
    attributes.add("sp_x2", &CameraPanel::sp_x2);
}

void CameraPanel::InitView(const ViewData& /*data*/) {
    captureScreenUtils = node().require<CaptureScreenUtils>();
    showImg = child("Img_Show");
    bindButton("bg/Btn_Close", &CameraPanel::onCloseClick);
    bindButton("bg/Shot/Btn_xDistance", &CameraPanel::onZoomClick);
    // Only asks; the picture is taken in checkPermissionsBack, when the answer arrives as a
    // message.
    bindSilentButton("bg/Shot/Btn_Click", [] { PlatformHelper::instance().sendToAndroid("checkPermissions", ""); });
    bindSilentButton("bg/Check/Btn_DownLoad", &CameraPanel::onSaveClick);
    bindSilentButton("bg/Check/Btn_ReShoot", &CameraPanel::onReShootClick);
    bindSilentButton("bg/Save/Btn_ReShoot", &CameraPanel::onReShootClick);
    bindSilentButton("bg/Save/Btn_True", [this] { showTrView(Group::Shot); });
    CheckInit();
}

void CameraPanel::OpenView(const ViewData& data) {
    PanelBase::OpenView(data);
    setZoomed(false);
    showTrView(Group::Shot);
}

bool CameraPanel::onMessage(std::string_view name, std::string_view argument) {
    if (name != "checkPermissionsBack")
        return false;
    checkPermissionsBack(argument);
    return true;
}

void CameraPanel::checkPermissionsBack(std::string_view data) {
    log::info(">>>>>>>>>>>>>>>>>> data：{}", data);
    // Anything but "0" counts as consent. The second test drops an answer that comes when the
    // aiming buttons are no longer on view, for instance after closing. It also drops one that
    // comes during a shot, because the background is hidden until the flash is over.
    if (data == "0" || !child("bg/Shot").activeInHierarchy())
        return;
    AudioMgr::getInst().PlayEffect(Sound::kCameraClick);
    // Takes the buttons out of the picture. flashAndShow brings them back, so each routine has to
    // reach it.
    child("bg").setActive(false);
    startRoutine(platform().isPhone() ? phoneShot() : desktopShot());
    // Counted when the shot starts, so the task does not depend on saving the photo.
    D_TaskDataCtrl::getInst().AddTaskProgress(1, TaskType::Photograph);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Take_pictures_cilck);
}

void CameraPanel::showTrView(Group group) {
    constexpr std::pair<Group, std::string_view> kGroups[]{
        {Group::Shot, "bg/Shot"}, {Group::Save, "bg/Save"}, {Group::Check, "bg/Check"}};
    for (const auto& [each, path] : kGroups) {
        child(path).setActive(each == group);
        // The single picture node moves under the group being shown, so the photo set once serves
        // both the check and the save view.
        if (each == group)
            showImg->setParent(&child(path), false);
    }
    // Has to follow the move, because the order among siblings is that of the new parent.
    showImg->setAsFirstSibling();
    showImg->setActive(group != Group::Shot);
}

void CameraPanel::setZoomed(bool zoomed) {
    isZoomed = zoomed;
    child<Image>("bg/Shot/Btn_xDistance").setSprite(zoomed ? sp_x2 : sp_x1);
    // Each camera below the controller gets the same field, so none keeps the old zoom.
    for (Camera* camera : FishTankMgr::getInst().CameraController().node().getAllInChildren<Camera>(Search::All))
        camera->fieldOfView = zoomed ? standerFieldOfView / kZoomFactor : standerFieldOfView;
}

Routine CameraPanel::phoneShot() {
    // Gives the hidden buttons time to leave the screen before the capture. With the second wait
    // and the flash, the photo appears after about 0.1 + 0.1 + 0.8 = 1 second.
    co_await seconds(kPhoneCaptureDelay);
    CaptureScreenUtils::Shot taken = captureScreenUtils->captureScreen();
    co_await seconds(kPhoneCaptureDelay);
    co_await flashAndShow(std::move(taken), CaptureScreenUtils::GetCurTimeStr(), kPhoneFlashSeconds);
}

Routine CameraPanel::desktopShot() {
    const std::string today = GameDataUtils::getCurDayString();
    child<Text>("Txt_TimeOut").setText(today);
    // The date is put up before the shot and taken down only after the flash has ended.
    child("Txt_TimeOut").setActive(true);
    CaptureScreenUtils::Shot taken = CaptureScreenUtils::shoot();
    co_await seconds(kDesktopCaptureDelay);
    co_await flashAndShow(std::move(taken), today, kDesktopFlashSeconds);
    child("Txt_TimeOut").setActive(false);
}

// Takes the shot and the time by value, so that the routine owns them across its wait, whatever
// becomes of the caller's copies.
Routine CameraPanel::flashAndShow(CaptureScreenUtils::Shot taken, std::string time, float flashSeconds) {
    child("Anim").setActive(true);
    child<Animation>("Anim").play("ClickAnim");
    co_await seconds(flashSeconds);
    child("Anim").setActive(false);

    // Kept for onSaveClick, which on a desktop reports this result instead of saving again.
    isShotWritten = taken.isWritten;
    showPhoto(std::move(taken.picture));
    showTime(time);
    child("bg").setActive(true);
    showTrView(Group::Check);
}

void CameraPanel::showPhoto(Bitmap picture) {
    showImg->child<RawImage>("Frame/Photo").setTexture(std::make_shared<Texture>(std::move(picture)));
}

void CameraPanel::showTime(const std::string& time) {
    // Unlike the picture, the time has a label in each group, so both are written.
    child<Text>("bg/Check/Image/Txt_Time").setText(time);
    child<Text>("bg/Save/Image/Txt_Time").setText(time);
}

void CameraPanel::shot() {
    captureScreenUtils->captureScreen();
}

void CameraPanel::load() {
    captureScreenUtils->loadImg([this](Bitmap picture) { showPhoto(std::move(picture)); },
                                [this](const std::string& time) { showTime(time); });
}

void CameraPanel::save() {
    // The callback gets an empty value when no file was saved, which selects the failure text.
    captureScreenUtils->save(
        [this](const std::optional<Path>& file) { reportSave(file.has_value(), kPhoneNoticeSeconds); });
}

void CameraPanel::reportSave(bool isSaved, float fadeSeconds) {
    auto& notice = child<Text>("bg/Save/Txt_Path");
    // An earlier fade would otherwise go on and make the new notice vanish. White also restores
    // the opacity that a finished fade has taken away.
    tweens::kill(notice);
    notice.setText(localised(isSaved ? kSavedText : kNotSavedText));
    notice.setColor(kWhite);
    // Only success fades; a failure stays until the text is next changed.
    if (isSaved)
        tweens::fadeTo(notice, 0, fadeSeconds).ease(Ease::InOutBack);
}

void CameraPanel::onZoomClick() {
    setZoomed(!isZoomed);
    // The flag has already been flipped by setZoomed, so it tells which way the zoom went.
    D_DataPointCtrl::getInst().sendMessage(isZoomed ? DataPointMgr::enlarge_cilck : DataPointMgr::Shrink_cilck);
}

void CameraPanel::onSaveClick() {
    showTrView(Group::Save);
    if (!platform().isPhone()) {
        reportSave(isShotWritten, kDesktopNoticeSeconds);
        return;
    }
    // Clears the last notice, so that it is not read as the result of the save now starting.
    child<Text>("bg/Save/Txt_Path").setText("");
    save();
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Photo_Save_click);
}

void CameraPanel::onReShootClick() {
    showTrView(Group::Shot);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Retake_click);
}

void CameraPanel::onResetClick() {
    playClickSound();
    FishTankMgr::getInst().CameraController().reSetCameraPos();
}

void CameraPanel::onCloseClick() {
    onCloseView();
    // The main screen returns without its entrance animation, and taps on the water are set to
    // earn again.
    MainScene::open(false);
    announce(EventConst::onMainScenePanelActiveClickEarningEvent, true);
    FishTankMgr::getInst().TouchController().onResetTargetFollow();
    FishTankMgr::getInst().CameraController().reSetCameraPos();
    // The tank's cameras outlast this panel, so a zoom left at 27.5 would carry over to the main
    // screen.
    setZoomed(false);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Camera_Close);
}

} // namespace tess
