/*
 * Connects the main screen's buttons to the panels and popouts they open, and keeps their dots,
 * gift countdowns and tray in step with the game data. Init() binds the clicks and fills the
 * feeding handle; onRegisterEvent() then subscribes to the one-second event and brings everything
 * up to date at once. Each refresh reads the state afresh from the data controllers, so nothing
 * about news or offers is stored here. The one piece of state of its own is the tray's fold index,
 * from which both the clip and the toggle's sprite are chosen.
 */
#include "screens/main/hud/FeatureButtons.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_KnapsackDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/controllers/D_RedPointDataCtrl.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameMgr.h"
#include "framework/events/EventConst.h"
#include "framework/resources/SpriteMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/seams/Tutorial.h"
#include "framework/ui/DianCtrl.h"
#include "framework/utils/GameDataUtils.h"
#include "screens/main/MainScene.h"
#include "screens/main/hud/FeedingEntry.h"
#include "screens/panels/shop/Shop_KnapsackItem.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/touch/FT_TouchController.h"

namespace tess {
namespace {

// Paths are relative to this component's node. Those used both for binding a click and for a later
// refresh are named once here, so that the two cannot drift apart when the scene is rearranged.
constexpr std::string_view kIslands = "Right/RightGroup/Btn_OrnamentGroup";
constexpr std::string_view kFish = "Right/RightGroup/Btn_Fish";
constexpr std::string_view kDecorations = "Right/RightGroup/Btn_Ornament";
constexpr std::string_view kSkills = "Skill/SkillItem_etc";
constexpr std::string_view kShop = "Left/Btn_Shop";
constexpr std::string_view kTray = "Left/LeftGroup";
constexpr std::string_view kToggle = "Left/LeftGroup/Btn_LeftToggle";
constexpr std::string_view kKnapsack = "Left/LeftGroup/Btn_Knapsack";
constexpr std::string_view kAlbum = "Left/LeftGroup/Btn_Picture";
constexpr std::string_view kTasks = "Left/LeftGroup/Btn_Task";
constexpr std::string_view kNoviceGift = "Left/LeftGroup/Btn_GiftNovice";
constexpr std::string_view kAdvancedGift = "Left/LeftGroup/Btn_GiftAdvance";

// Asks the user's guide record in the game data, not the running tutorial.
bool isSavedAsComplete(int step) {
    return AllDataMgr::getInst().curUserGuideInfo->IsCompleteGuide(step);
}

// The three buttons on the right share this route and differ in the tab they pass. The previous
// camera position is stored before setCameraRight() is called, so that what is kept was read ahead
// of that move.
void openFunctionPanel(FunctionPanelOpenScrollType tab) {
    FT_CameraController& camera = FishTankMgr::getInst().CameraController();
    GameMgr::getInst().curPreCameraPos = camera.getPreCameraPos();
    camera.setCameraRight();
    MainScene::close(false);
    UIViewMgr::getInst().OpenPanel(ViewName::FunctionPanel, FunctionPanelInfo{tab});
}

// The panel opens from the callback handed to the blur, not directly. The lambda copies the
// string_view but not its characters, so the name passed in must outlive the callback; a view of a
// temporary string would dangle.
void openOverBackdrop(std::string_view panel) {
    UIViewMgr::getInst().openUIGaussianBlur([panel] { UIViewMgr::getInst().OpenPanel(panel); });
}

void onSkillBtnClick() {
    UIViewMgr::getInst().openUIGaussianBlur([] { UIViewMgr::getInst().OpenPopout(ViewName::MS_SkillPopout); });
}

void onShopBtnClick() {
    MainScene::close(true);
    openOverBackdrop(ViewName::ShopPanel);
}

void onKnapsackBtnClick() {
    MainScene::close(false);
    UIViewMgr::getInst().OpenPanel(ViewName::KnapsackPanel);
}

void onCameraBtnClick() {
    UIViewMgr::getInst().OpenPanel(ViewName::CameraPanel);
    MainScene::close(false);
}

// Enters editor mode, swaps the main screen for the editor panel and then starts the editor lesson
// if the save does not yet have it as complete. The camera position is read first, before the mode
// changes.
void onBulidBtnClick() {
    constexpr int kEditorStep = 11300;
    constexpr float kEditorStepDelay = 0.2F;
    FishTankMgr& tank = FishTankMgr::getInst();
    GameMgr::getInst().curPreCameraPos = tank.CameraController().getPreCameraPos();
    tank.setIsEditorMode(true);
    MainScene::close(true);
    UIViewMgr::getInst().OpenPanel(ViewName::EditorPanel);
    tank.TouchController().setDelayTouchTimer();
    if (!isSavedAsComplete(kEditorStep))
        tutorial().OpenGuide(kEditorStep, kEditorStepDelay);
}

} // namespace

TESS_COMPONENT(FeatureButtons);

// Path, report and action are tied together here, so a new button needs a line in this method, and
// another in updaDiancCtrl() if it is to have a dot.
void FeatureButtons::Init(FingerUI& finger) {
    using Tab = FunctionPanelOpenScrollType;
    bindFeature(kIslands, DataPointMgr::Story_click, [] { openFunctionPanel(Tab::Group); });
    bindFeature(kFish, DataPointMgr::ManageFishicon_Click, [] { openFunctionPanel(Tab::Fish); });
    bindFeature(kDecorations, DataPointMgr::ManageDecoraicon_Click, [] { openFunctionPanel(Tab::Ornament); });
    bindFeature(kSkills, DataPointMgr::Skill_click, onSkillBtnClick);
    bindFeature(kShop, DataPointMgr::Shop_Cilck, onShopBtnClick);
    bindFeature("Left/Btn_Build", DataPointMgr::MangeEditicon_Cilck, onBulidBtnClick);
    bindFeature("Left/Btn_Camera", DataPointMgr::Camera_Click, onCameraBtnClick);
    bindFeature(kKnapsack, DataPointMgr::Bag_Cilck, onKnapsackBtnClick);
    bindFeature(kAlbum, DataPointMgr::Collecttion_Cilck, [] { openOverBackdrop(ViewName::PicturePanel); });
    bindFeature(kTasks, DataPointMgr::Task_Cilck, [] { openOverBackdrop(ViewName::TaskPanel); });
    bindFeature("Left/LeftGroup/Btn_Setting", DataPointMgr::Main_Setting_Click,
                [] { openOverBackdrop(ViewName::SettingPanel); });
    bindGift(kNoviceGift, GiftType::Novice, ViewName::MS_GiftNovicePopout);
    bindGift(kAdvancedGift, GiftType::Advance, ViewName::MS_GiftAdvancePopout);
    bindButton(kToggle, [this] { onLeftGroupToggleClick(); });

    // refresh() goes through this handle without testing it, so it has to be filled before the
    // first refresh.
    feeding = child<FeedingEntry>("Left/LeftGroup/Btn_Activity");
    feeding->Init(finger);
    CheckInit();
}

// The report name and the action are held by value in the click handler, because it runs long
// after this call has returned.
void FeatureButtons::bindFeature(std::string_view path, DataPointMgr::Name report, Action open) {
    bindButton(path, [report, open = std::move(open)] {
        open();
        D_DataPointCtrl::getInst().sendMessage(report);
    });
}

// The gift record is looked up at the click, not at binding time, so the popout receives the entry
// that the dictionary holds at that moment.
void FeatureButtons::bindGift(std::string_view path, GiftType type, std::string_view popout) {
    bindSilentButton(path, [type, popout] {
        UIViewMgr::getInst().OpenPopout(popout, AllDataMgr::getInst().curUserGiftInfoDic.at(type));
    });
}

void FeatureButtons::onRegisterEvent() {
    listen(EventConst::onGameFixedSecondUpdateEvent, &FeatureButtons::refresh);
    refresh();

    // The screen may have closed while the tray was moving.
    auto& tray = child<Animation>(kTray);
    // Sampling a clip at its full length puts the tray straight into the end pose. With an index
    // of 1 that is the last frame of LeftGroupOpenAnim, with 0 the last frame of
    // LeftGroupCloseAnim, so the picture agrees with the index again.
    tray.sample(trayClip(), tray.length(trayClip()));
}

// Stops a slide that may still be running before the next one starts, so quick clicks reverse the
// tray without waiting for it.
void FeatureButtons::onLeftGroupToggleClick() {
    auto& tray = child<Animation>(kTray);
    tray.stop();
    // The index has to change before trayClip() and the sprite choice below, as both read it. From
    // 0 it becomes 1, which plays LeftGroupOpenAnim and sets the open sprite; the next click takes
    // it back to 0.
    leftToggleIndex = leftToggleIndex == 1 ? 0 : 1;
    tray.play(trayClip());
    const SpriteMgr& sprites = SpriteMgr::getInst();
    child<Image>(kToggle).setSprite(leftToggleIndex == 1 ? sprites.sp_MS_LeftToggleOpen
                                                         : sprites.sp_MS_LeftToggleClose);
}

// Does nothing when the tray is already unfolded. Calling the toggle without this test would fold
// it.
void FeatureButtons::unfoldLeftGroup() {
    if (leftToggleIndex == 0)
        onLeftGroupToggleClick();
}

std::string_view FeatureButtons::trayClip() const {
    return leftToggleIndex == 1 ? "LeftGroupOpenAnim" : "LeftGroupCloseAnim";
}

void FeatureButtons::refresh() {
    constexpr int kSkillStep = 11200;
    feeding->RefreshActivity();
    updaDiancCtrl();
    updateGift(kNoviceGift, GiftType::Novice, kLastMainGuideStep);
    updateGift(kAdvancedGift, GiftType::Advance, kSkillStep);
}

void FeatureButtons::updaDiancCtrl() const {
    // Sets the button's dot and hands the flag back, so that the tray's entries can be summed up
    // below without asking their controllers twice.
    const auto mark = [this](std::string_view button, bool hasNews) {
        child(button).child<DianCtrl>("dian").acitveGameObject(hasNews);
        return hasNews;
    };
    D_FishDataCtrl& fish = D_FishDataCtrl::getInst();
    D_LandDataCtrl& lands = D_LandDataCtrl::getInst();
    D_OrnamentDataCtrl& ornaments = D_OrnamentDataCtrl::getInst();

    mark(kDecorations, ornaments.haveFunctionDianOrnament() || lands.haveFunctionDianLand());
    mark(kFish, fish.haveFunctionDianFish() || fish.AdsCreateFlag());
    mark(kSkills, D_SkillDataCtrl::getInst().activeDianEvent());
    mark(kShop, Shop_KnapsackItem::isFreeItemReady());
    mark(kIslands, D_RedPointDataCtrl::getInst().haveOrnamentGroupRed());
    const bool task = mark(kTasks, D_TaskDataCtrl::getInst().activeDianEvent());
    const bool item = mark(kKnapsack, D_KnapsackDataCtrl::getInst().haveRedPointKnapsack());
    const bool picture =
        mark(kAlbum, fish.havePictureDianFish() || ornaments.havePictureDianOrnament() || lands.havePictureDianLand());
    // The toggle stands for what the folded tray hides: its dot shows when any of tasks, knapsack,
    // album or the free feeding has one. The feeding is asked separately, because FeedingEntry
    // sets its own dot.
    mark(kToggle, task || item || picture || FeedingEntry::isFree());
}

// An offer has no deadline, and so no button, until its popout has been seen.
void FeatureButtons::updateGift(std::string_view path, GiftType type, int step) const {
    const UserGiftInfo& gift = *AllDataMgr::getInst().curUserGiftInfoDic.at(type);
    // With an end of 5000 and a clock at 4400, 600 seconds are left and the button may show. An
    // end of 0 gives -4400, so an offer without a deadline stays hidden by the same test as one
    // that has run out.
    const std::int64_t secondsLeft = gift.endLimitedTime - GameDataUtils::getCurDayTotalSeconds();
    Node& button = child(path);
    // A bought gift disappears at once, even with time left. The guide step keeps an offer back
    // until the player has got that far.
    button.setActive(!gift.isBuy && secondsLeft > 0 && isSavedAsComplete(step));
    if (button.activeSelf())
        button.child<Text>("Text").setText(GameDataUtils::getDownTimeStr(secondsLeft));
}

} // namespace tess
