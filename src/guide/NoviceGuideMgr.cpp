/*
 * Runs one tutorial step at a time through a fixed path: begin opens the overlay and holds input,
 * a routine waits or restores the screen, and startStep creates the step. Requests come from
 * OpenGuide or from a watch routine that looks for due steps ten times a second. Steps that could
 * not be shown are kept in owedSteps and tried again from there. The flag isGuideState covers the
 * whole path, including the wait before a step exists.
 */
#include "guide/NoviceGuideMgr.h"

#include "economy/Lists.h"
#include "framework/GameMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "guide/GuideProgress.h"
#include "guide/GuideScreens.h"
#include "guide/overlay/NoviceGuidePanel.h"
#include "guide/steps/GuideScript.h"
#include "guide/steps/GuideStepBase.h"
#include "platform/Log.h"
#include "world/FishTankMgr.h"

namespace tess {
namespace {

constexpr float kWatchSeconds = 0.1F;
/// Longer than any pause between two queued popouts.
constexpr float kPopoutQueuePause = 1.5F;
/// What a screen takes to answer a press and come to rest.
constexpr float kScreenSettleSeconds = 0.7F;

} // namespace

TESS_COMPONENT(NoviceGuideMgr);

void NoviceGuideMgr::Init() {
    // Without the guide switch neither the mending nor the watch runs.
    if (GameMgr::getInst().isGuide) {
        owedSteps = GuideProgress::mend();
        startRoutine(watchOverChains());
    }
    log::info(">>>>>>>>>>>>>>>NoviceGuideMgr Init:");
}

bool NoviceGuideMgr::IsCompleteGuide(int id) const {
    return GuideProgress::isComplete(id);
}

void NoviceGuideMgr::OpenGuide(int GuideID, float delayTime) {
    // A request made while another step is accepted is dropped, not queued.
    if (!isGuideState)
        begin(GuideID, openAfter(GuideID, delayTime));
}

void NoviceGuideMgr::begin(int id, Routine open) {
    const Node* overlay = UIViewMgr::getInst().OpenPanel(ViewName::NoviceGuidePanel);
    // Without an overlay the step cannot be shown, so its lesson is completed, and what waits for
    // those steps is not held up.
    if (!overlay)
        return GuideProgress::abandonLesson(id);
    noviceGuidePanel = overlay->require<NoviceGuidePanel>();
    // Input is held before the delay begins, so the screen cannot change during the wait.
    noviceGuidePanel->holdInput();
    isGuideState = true;
    acceptedId = id;
    opening = startRoutine(std::move(open));
}

void NoviceGuideMgr::CloseGuide() {
    // Comes before closing the view: with isGuideState off, onOverlayReleased returns early and
    // does not note the step as owed.
    endStep();
    if (noviceGuidePanel)
        UIViewMgr::getInst().CloseView(ViewName::NoviceGuidePanel);
}

void NoviceGuideMgr::onOverlayReleased() {
    if (!isGuideState)
        return;
    // The scene may go during the delay or with the step open. Cancelling the routine covers the
    // first case, endStep the second, and acceptedId names the step in both.
    cancel(opening);
    addOnce(owedSteps, acceptedId);
    endStep();
}

void NoviceGuideMgr::endStep() {
    isGuideState = false;
    // The handle is emptied before the step is destroyed, so a call back into this class finds no
    // open step.
    if (const Handle<GuideStepBase> step = std::exchange(curGuideStep, nullptr))
        step->DestroySelf();
}

int NoviceGuideMgr::openStepId() const {
    return curGuideStep ? acceptedId : 0;
}

Node* NoviceGuideMgr::fingerTarget() const {
    return curGuideStep ? noviceGuidePanel->fingerTarget() : nullptr;
}

Routine NoviceGuideMgr::openAfter(int id, float delayTime) {
    co_await seconds(delayTime);
    const GuideScript* script = findGuideScript(id);
    // Tested after the delay, since a popout may have appeared meanwhile. The step is then owed
    // and the overlay taken away.
    if (script && script->needsClearMainScreen && !isMainScreenFree()) {
        addOnce(owedSteps, id);
        CloseGuide();
    } else {
        startStep(id);
    }
}

Routine NoviceGuideMgr::bringBack(int id) {
    // Presses the targets of earlier steps in turn to reach the screen this step needs. A missing
    // target is passed over, but the pause is kept. The id must have a script, which takeDueStep
    // has checked.
    for (const int earlier : findGuideScript(id)->wayBack) {
        if (Node* target = findGuideScript(earlier)->target())
            GuideScreens::press(*target);
        co_await seconds(kScreenSettleSeconds);
    }
    startStep(id);
}

void NoviceGuideMgr::startStep(int id) {
    // Null for a step that was completed while it waited. No step is created then, and the overlay
    // closes again below.
    const Shared<GuideInfo> row = GuideProgress::rowToOpen(id);
    if (row) {
        log::info("引导》》》》》》》》 {}", id);
        GuideProgress::setCurrent(id);
        curGuideStep = GuideStepFactory::getGuideStepBase(*row, node());
    }
    if (!curGuideStep) {
        // Its predecessor has left the input off for it.
        FishTankMgr::getInst().setUserCanCtrl(true);
        return CloseGuide();
    }
    curGuideStep->Init(row, *noviceGuidePanel);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::GuideStep_Id, id);
}

Routine NoviceGuideMgr::watchOverChains() {
    for (;;) {
        co_await seconds(kWatchSeconds);
        const bool isClear = GuideScreens::isAlone(ViewName::MainScenePanel) && !GuideScreens::isPlayerBusy();
        // Keeps counting while a step is open, because it stands before the check below. One
        // covered or busy moment sets it back to 0.
        clearSeconds = isClear ? clearSeconds + kWatchSeconds : 0;
        if (isGuideState)
            continue;
        if (const int id = takeDueStep())
            begin(id, bringBack(id));
    }
}

bool NoviceGuideMgr::isMainScreenFree() const {
    // An empty popout queue is enough by itself. With entries waiting, the screen must have been
    // clear for 1.5 seconds, about fifteen passes of the watch.
    return GuideScreens::isAlone(ViewName::MainScenePanel) &&
           (GameMgr::getInst().cachePopoutCallBackQueue.empty() || clearSeconds >= kPopoutQueuePause);
}

int NoviceGuideMgr::takeDueStep() {
    // An owed step stays in the list while it is shown, and leaves it here once complete.
    std::erase_if(owedSteps, GuideProgress::isComplete);
    if (const int stranded = GuideProgress::stepNoUpgradeCanOpen())
        addOnce(owedSteps, stranded);
    const GuideScript* main = findGuideScript(GuideProgress::nextMainStep());
    // A popout may be on its way without being queued, as the gift is after the treasure box has landed.
    int id = owedSteps.empty() || clearSeconds < kPopoutQueuePause ? 0 : owedSteps.front();
    // A main step goes before the owed ones and skips their pause. One that waits for taps is not
    // forced open here.
    if (main && !main->waitsForTaps)
        id = main->id;
    if (id == 0 || !isMainScreenFree() || GuideScreens::isPlayerBusy())
        return 0;
    const GuideScript* script = findGuideScript(id);
    if (script && script->isResumable() && GuideProgress::rowToOpen(id))
        return id;
    // A step that cannot be resumed is completed with the rest of its lesson. Completing it
    // separately also covers an id beyond the last lesson end. Nothing opens on this pass, and the
    // next looks again.
    GuideProgress::complete(id);
    GuideProgress::abandonLesson(id);
    return 0;
}

} // namespace tess
