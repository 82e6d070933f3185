/*
 * Lays the stages out along a track, fills a bar up to the player's total and scrolls to the
 * current stage. The rows are made once, in InitView, and later openings just refresh them and set
 * the bar and scroll position again. The rows' container leads: after each frame's update, the
 * background, the bar and the bubble are placed from where it stands. A row that is pressed calls
 * back to show the bubble, and a claimed reward comes back as an event that refreshes the rows.
 */
#include "screens/main/prosperity/ProsperityPanel.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_ProsperityDataCtrl.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "framework/events/EventConst.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "platform/Log.h"
#include "screens/main/MainScene.h"
#include "screens/main/prosperity/Pr_ProsperityItem.h"
#include "world/touch/InputFinger.h"

namespace tess {
namespace {

constexpr float kStageWidth = 500;
constexpr float kRowHeight = 66;
constexpr float kBarHeight = 53;
constexpr Vec2 kBarInset{10, 0};
constexpr int kValueText = 91031;

const SharedList<UserProsperityInfo>& stages() {
    return AllDataMgr::getInst().curUserProsperityInfoLst;
}

/// How many stages a total has passed, with the share of the one it is in.
float stagesPassed(std::int64_t total) {
    // Stages are equally wide however far apart their thresholds are, so the share is taken within
    // a stage. With thresholds of 100, 300 and 600, a total of 400 passes two stages and is 100 /
    // 300 into the third, which gives 2.33 and a bar about 1,167 wide. The thresholds must rise
    // along the list, or the division goes wrong.
    float passed = 0;
    std::int64_t base = 0;
    for (const Shared<UserProsperityInfo>& stage : stages()) {
        const std::int64_t threshold = stage->curProsperityInfo->finishValue;
        if (total < threshold) {
            log::info("delatValue  {}  delatStanderDuration  {}", total - base, threshold - base);
            return passed + static_cast<float>(total - base) / static_cast<float>(threshold - base);
        }
        base = threshold;
        ++passed;
    }
    // Reached when the total is at or past the last threshold, or when there are no stages: the
    // bar is then full or empty.
    return passed;
}

/// The first stages are in view from the start of the track.
float scrollFor(int stageId) {
    constexpr int kStagesInView = 2;
    constexpr float kLead = 380;
    // Stages 1 and 2 give 0, stage 3 gives -380 - 500 = -880 and stage 5 gives -380 - 1,500 =
    // -1,880. The value is negative because the track moves left to bring later stages into view.
    return stageId > kStagesInView ? -kLead - kStageWidth * static_cast<float>(stageId - kStagesInView) : 0;
}

} // namespace

TESS_COMPONENT(ProsperityPanel);

void ProsperityPanel::InitView(const ViewData& /*data*/) {
    const Node& viewport = child("bg/ProsperityItemBg/Scroll View/Viewport");
    rect_ProsperityParent = viewport.child<RectTransform>("Content");
    rect_ProsperityParentBg = viewport.child<RectTransform>("bg");
    rect_ProsperityParentForward = viewport.child<RectTransform>("Img_Forward");
    tr_Porsperity = viewport.child("Img_Forward/Img_Bg");
    tr_ItemDes = child("bg/ProsperityItemBg/ItemDes");
    bindButton("bg/Btn_Back", &ProsperityPanel::onBackBtnClick);
    bindButton("bg/ProsperityItemBg/Scroll View/Viewport/bg", &ProsperityPanel::showPorsperityValueTr);
    makeRows(viewport);
    CheckInit();
}

void ProsperityPanel::makeRows(const Node& viewport) {
    Node& pattern = viewport.child("Content/ProsperityItem");
    for (const Shared<UserProsperityInfo>& stage : stages()) {
        Node& row = instantiate(pattern, pattern.parent());
        row.setActive(true);
        row.require<RectTransform>().setSizeDelta({kStageWidth, kRowHeight});
        if (stage != stages().back()) {
            curUSerPropserityItemLst.emplace_back(row.require<Pr_ProsperityItem>())->Init(stage, *this);
        } else {
            // The last stage is drawn by the chest on the background. Its row stays, without
            // content, so that the track keeps the width of that stage.
            row.child("bg").setActive(false);
            curUSerPropserityItemLst.emplace_back(viewport.child<Pr_ProsperityItem>("bg/LastProsperityItem"))
                ->InitLast(stage);
        }
    }
}

void ProsperityPanel::OpenView(const ViewData& data) {
    PanelBase::OpenView(data);
    // When no data comes with the opening, the earlier value stays, and the back button leads
    // where it did before.
    panelInfo = data.valueOr(panelInfo);
    const std::int64_t total = AllDataMgr::getInst().CurUserProsperity();
    rect_ProsperityParentForward->setSizeDelta({kStageWidth * stagesPassed(total), kBarHeight});
    tr_Porsperity->child<Text>("Text").setText(localised(kValueText, total));
    tr_Porsperity->setActive(true);
    tr_ItemDes->setActive(false);
    RefreshAllItem();

    // The sizes read below depend on the layout of the rows, which has to be brought up to date
    // first.
    Layout::flush();
    const int current = D_ProsperityDataCtrl::getInst().CurStageProsperityInfo()->curProsperityInfo->id;
    const float room = rect_ProsperityParent->node().parent()->require<RectTransform>().size().x;
    // This is the farthest left the track may go without showing space past its end. In a room of
    // 1,000, a track of 5,000 stops at -4,000, so stage 12, which asks for -5,380, gets -4,000. A
    // track shorter than the room stays at 0.
    const float end = std::min(0.0F, room - rect_ProsperityParent->size().x);
    rect_ProsperityParent->setAnchoredPosition({std::max(scrollFor(current), end), 0});
    // The background and the bar take up the new scroll position at once, before the opening
    // animation starts.
    lateUpdate();
    playAtion(child("bg/ProsperityItemBg"));
}

void ProsperityPanel::onRegisterEvent() {
    listen(EventConst::onProsperityRefreshAllItemEvent, &ProsperityPanel::RefreshAllItem);
}

void ProsperityPanel::RefreshAllItem() const {
    for (const Handle<Pr_ProsperityItem>& row : curUSerPropserityItemLst)
        row->Refresh();
}

void ProsperityPanel::update() {
    constexpr float kShortestReading = 0.3F;
    delayCloseDesTimer += Time::delta();
    // The press that opens the bubble ends in a release too. If that comes 0.2 seconds later, the
    // bubble stays, and a release after 0.5 seconds hides it. The timer starts again with each
    // bubble.
    if (InputFinger::GetTouchUp(0) && delayCloseDesTimer > kShortestReading)
        tr_ItemDes->setActive(false);
}

void ProsperityPanel::lateUpdate() {
    const RectTransform& rows = *rect_ProsperityParent;
    rect_ProsperityParentBg->setOffsets(rows.offsetMin(), rows.offsetMax());
    rect_ProsperityParentForward->setAnchoredPosition(rows.anchoredPosition() + kBarInset);
    // Empty until a first reward has been pressed. It isn't cleared when the bubble is hidden.
    if (describedReward)
        placeItemDes();
}

// The bubble stays within the frame, and its tail over the reward.
void ProsperityPanel::placeItemDes() const {
    // In a frame 1,000 wide, a bubble of 400 can move 300 either way from the middle. For a reward
    // at x = 450 it stops at 300, and its tail makes up the other 150. The tail has a limit of its
    // own, half the bubble less the tail's width: with a tail of 40 that is 160, so it still
    // reaches the reward.
    const Node& frame = *tr_ItemDes->parent();
    const auto widthOf = [](const Node& node) { return node.require<RectTransform>().size().x; };
    const float reach = (widthOf(frame) - widthOf(*tr_ItemDes)) / 2;
    const Vec3 reward = frame.inverseTransformPoint(describedReward->position());
    const float x = std::clamp(reward.x, -reach, reach);
    tr_ItemDes->setLocalPosition({x, reward.y, 0});
    Node& tail = tr_ItemDes->child("Tail");
    const float tailReach = widthOf(*tr_ItemDes) / 2 - widthOf(tail);
    tail.setLocalPosition({std::clamp(reward.x - x, -tailReach, tailReach), tail.localPosition().y, 0});
}

void ProsperityPanel::showItemDes(const std::string& str, Node& target) {
    describedReward = target;
    delayCloseDesTimer = 0;
    tr_ItemDes->child<Text>("Text").setText(str);
    tr_ItemDes->setActive(true);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Prosperity_Read);
}

void ProsperityPanel::showPorsperityValueTr() {
    constexpr float kShownSeconds = 2;
    tr_Porsperity->setActive(true);
    // Without this, the timer of an earlier tap would hide the value before the new two seconds
    // are over. OpenView shows the value without a timer.
    cancel(hidePorsperityValueCor);
    hidePorsperityValueCor = callAfter(kShownSeconds, [this] { tr_Porsperity->setActive(false); });
}

void ProsperityPanel::onBackBtnClick() {
    if (panelInfo.enterType == ProsperityEnterType::Function)
        UIViewMgr::getInst().OpenPanel(ViewName::FunctionPanel);
    else
        MainScene::open(true);
    onCloseView();
}

} // namespace tess
