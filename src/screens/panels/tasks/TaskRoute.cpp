/*
 * Maps each kind of task to the function that leads the player to it and to the events for going
 * and finishing. of finds the entry in a constant table, go runs its function and then reports,
 * and reportFinish sends the other event. The functions differ in which views they close: some
 * replace the main screen, one reopens it, the skills open a popout over the blur, and the ad
 * leaves the task panel where it is.
 */
#include "screens/panels/tasks/TaskRoute.h"

#include "framework/events/EventManager.h"
#include "framework/language/LanguageMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/seams/HintFingers.h"
#include "framework/seams/Tutorial.h"
#include "framework/seams/ViewRecords.h"
#include "framework/ui/UIViewMgr.h"
#include "services/ads/AdManager.h"

namespace tess {
namespace {

constexpr int kSkillGuideStep = 11200;
constexpr int kSkillsLockedText = 4122;

// Closes the task panel and the main screen before opening the new panel, and closes the main
// screen without its animation.
void replaceMainScreen(std::string_view panel, const ViewData& data = {}) {
    UIViewMgr& views = UIViewMgr::getInst();
    views.CloseView(ViewName::TaskPanel);
    views.CloseView(ViewName::MainScenePanel, MainSceneCloseInfo{.isPlayAnim = false});
    views.OpenPanel(panel, data);
}

void toIslands() {
    replaceMainScreen(ViewName::FunctionPanel, FunctionPanelInfo{FunctionPanelOpenScrollType::Group});
}

void toFish() {
    replaceMainScreen(ViewName::FunctionPanel, FunctionPanelInfo{FunctionPanelOpenScrollType::Fish});
}

void toCamera() {
    replaceMainScreen(ViewName::CameraPanel);
}

void onJumpFeedingFish() {
    UIViewMgr::getInst().CloseView(ViewName::TaskPanel);
    // Stored before the main screen is opened, so that the finger is already known when it opens.
    hintFingers().CacheFingerType(Click_FingerType::Activity);
    UIViewMgr::getInst().OpenPanel(ViewName::MainScenePanel, MainSceneOpenInfo{.isPlayAnim = false});
}

void toSkills() {
    UIViewMgr& views = UIViewMgr::getInst();
    // Tested before anything is closed, so a player without the skills gets the hint and keeps the
    // task panel.
    if (!tutorial().IsCompleteGuide(kSkillGuideStep)) {
        views.openTipsView(localised(kSkillsLockedText));
        return;
    }
    // The task panel has to close first: its CloseView takes the blur away, and would otherwise
    // remove the one opened next for the popout.
    views.CloseView(ViewName::TaskPanel);
    views.openUIGaussianBlur([] { UIViewMgr::getInst().OpenPopout(ViewName::MS_SkillPopout); });
}

void toAnAd() {
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Ads_Click);
    AdManager& ads = AdManager::Instance();
    // The callback raises the event that makes TaskPanel refresh; no progress is counted here.
    ads.showRewardedAd(ads, AdPlacement::Task,
                       [] { EventManager::getInst().TriggerEvent(EventConst::onTaskChnageEvent); });
}

// The server numbers the kinds in another order than the table does.
constexpr TaskRoute kRoutes[] = {
    {TaskType::Ornament, toIslands, DataPointMgr::Task_1_goto, DataPointMgr::Task_1_finish},
    {TaskType::CreateFish, toFish, DataPointMgr::Task_2_goto, DataPointMgr::Task_2_finish},
    {TaskType::ReleaseSkill, toSkills, DataPointMgr::Task_3_goto, DataPointMgr::Task_3_finish},
    {TaskType::ClickEarning, toAnAd, DataPointMgr::Task_4_goto, DataPointMgr::Task_4_finish},
    {TaskType::Photograph, toCamera, DataPointMgr::Task_5_goto, DataPointMgr::Task_5_finish},
    {TaskType::FeedingFish, onJumpFeedingFish, DataPointMgr::Task_6_goto, DataPointMgr::Task_6_finish},
    {TaskType::Ads, toAnAd, DataPointMgr::Task_7_goto, DataPointMgr::Task_7_finish},
};

} // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// deleted. It is null for a type without a route, which callers have to check.
const TaskRoute* TaskRoute::of(TaskType type) {
    for (const TaskRoute& route : kRoutes)
        if (route.type == type)
            return &route;
    return nullptr;
}

void TaskRoute::go() const {
    leadThere();
    // Sent whatever came of leadThere, so also when the skills were still locked.
    D_DataPointCtrl::getInst().sendMessage(goToEvent);
}

void TaskRoute::reportFinish() const {
    D_DataPointCtrl::getInst().sendMessage(finishEvent);
}

} // namespace tess
