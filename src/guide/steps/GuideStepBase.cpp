/*
 * Plays one tutorial step on the overlay panel and then closes it. Init() finds the step's script,
 * may take the tank input away, and starts present(), which picks a routine by the row's mode;
 * update() meanwhile passes taps on to the dialogue. The routines look for widgets, speak, and
 * finish through end(), which records progress, closes the guide, and opens the successor or
 * abandons the lesson. Init() has to run before update() and GuideComplete(), as both use what it
 * sets.
 */
#include "guide/steps/GuideStepBase.h"

#include "config/CellReaders.h"
#include "engine/core/Guarded.h"
#include "engine/scene/Time.h"
#include "framework/ui/UIViewMgr.h"
#include "guide/GuideIndex.h"
#include "guide/GuideProgress.h"
#include "guide/GuideScreens.h"
#include "guide/NoviceGuideMgr.h"
#include "guide/overlay/MS_FingerPopout.h"
#include "guide/overlay/NoviceGuidePanel.h"
#include "guide/steps/GuideScript.h"
#include "guide/steps/TargetHook.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "world/FishTankMgr.h"
#include "world/touch/InputFinger.h"

namespace tess {
namespace {

constexpr float kPatienceSeconds = 10;
constexpr float kTargetPollSeconds = 0.2F;
constexpr float kAreaPollSeconds = 0.5F;
// Ten polls half a second apart make findAreas() give up after about five seconds, whatever
// lastHopeTime says.
constexpr int kAreaPolls = 10;
constexpr float kShortestTimeBetweenAdvances = 0.1F;
constexpr int kAreaOrder = 10;
constexpr int kTargetOrder = 11;

/// A lookup that fails has found nothing.
template <class Result>
Result lookUp(Result (*lookup)()) {
    Result found{};
    if (lookup)
        guarded("looking for a tutorial target", [&] { found = lookup(); });
    return found;
}

void run(void (*action)()) {
    if (action)
        guarded("a tutorial step", action);
}

// Handles replace the raw pointers here, because the routines keep the areas across waits in which
// a node may be destroyed.
std::vector<Handle<Node>> highlightsOf(const GuideScript& script) {
    const std::vector<Node*> areas = lookUp(script.highlights);
    return {areas.begin(), areas.end()};
}

} // namespace

std::vector<std::string> DialogMsgList(const GuideInfo& row, const GuideScript& script) {
    const bool speaksOfTheMouse = script.mouseTextId != 0 && !platform().isPhone();
    // Where the mouse text has no lines, the fallback is the row's own dialogMsgList, not the
    // row's localised text.
    const int textId = speaksOfTheMouse ? script.mouseTextId : row.languageDialogMsgId;
    std::vector<std::string> lines = GameDataUtils::ReadStringList(localised(textId));
    return lines.empty() ? row.dialogMsgList : lines;
}

GuideStepBase* GuideStepFactory::getGuideStepBase(const GuideInfo& row, Node& host) {
    // Init() uses the script without a null check, so an id without one must not get a step.
    if (findGuideScript(row.id))
        return &host.add<GuideStepBase>();
    log::error(">>>>>>>>>>>>>>>>>>> id {}没引导对象！！！", row.id);
    return nullptr;
}

void GuideStepBase::Init(Shared<GuideInfo> info, NoviceGuidePanel& panel) {
    curGuideInfo = std::move(info);
    script = findGuideScript(curGuideInfo->id);
    noviceGuidePanel = panel;
    lastHopeTime = Time::now();
    run(script->onGuideEnter);
    if (takesInputAway())
        FishTankMgr::getInst().setUserCanCtrl(false);
    startRoutine(present());
}

bool GuideStepBase::takesInputAway() const {
    const bool teachesCamera = script->id >= GuideIndex::Guide_1650 && script->id <= GuideIndex::Guide_1654;
    return curGuideInfo->nextGuideId != 0 && !teachesCamera;
}

// A guideType of 7 or -1 is refused. Only Press may come without lines, since the other modes all
// speak.
bool GuideStepBase::canBePresented() const {
    return mode() >= GuideMode::Dialogue && mode() <= GuideMode::DialogueThenGesture &&
           (mode() == GuideMode::Press || !DialogMsgList(*curGuideInfo, *script).empty());
}

bool GuideStepBase::isOutOfPatience() const {
    return Time::now() - lastHopeTime >= kPatienceSeconds;
}

Routine GuideStepBase::present() {
    if (!canBePresented()) {
        co_await nextFrame();
        co_return end(Outcome::Skipped);
    }
    switch (mode()) {
    case GuideMode::Press: co_await presentPress(false); break;
    case GuideMode::DialogueThenPress: co_await presentPress(true); break;
    case GuideMode::DialogueOverAreas: co_await presentAreas(); break;
    case GuideMode::DialogueAtTarget: co_await presentTarget(); break;
    case GuideMode::DialogueThenGesture: co_await presentGesture(); break;
    case GuideMode::Dialogue:
    case GuideMode::DialogueWithoutBlocker:
        co_await speak(true);
        GuideComplete();
        break;
    }
}

Routine GuideStepBase::presentPress(bool withDialogue) {
    Handle<Node> target;
    co_await findTarget(target);
    if (target && withDialogue)
        co_await speak(false);
    if (target) {
        pointAt(*target, true);
        hook = target->add<TargetHook>();
        hook->onClicked = [this] { GuideComplete(); };
    }
    // A click ends the step through the hook, not through this loop. Each poll that finds the
    // target usable restarts the ten seconds; if they run out, or the node goes and empties the
    // handle, the lesson is abandoned.
    while (target && !isOutOfPatience()) {
        if (GuideScreens::isUsable(*target))
            lastHopeTime = Time::now();
        co_await seconds(kTargetPollSeconds);
    }
    end(Outcome::Abandoned);
}

Routine GuideStepBase::presentAreas() {
    std::vector<Handle<Node>> areas;
    co_await findAreas(areas);
    if (areas.empty() || !areas.front())
        co_return end(Outcome::Abandoned);
    noviceGuidePanel->setRectTargetHightLight(kAreaOrder, false, areas);
    log::info(" 4  高亮{}", areas.front()->name());
    co_await speak(true);
    GuideComplete();
}

Routine GuideStepBase::presentTarget() {
    Handle<Node> target;
    co_await findTarget(target);
    if (!target)
        co_return end(Outcome::Abandoned);
    pointAt(*target, false);
    co_await speak(true);
    GuideComplete();
}

Routine GuideStepBase::presentGesture() {
    co_await speak(true);
    UIViewMgr::getInst().OpenPopout(ViewName::MS_FingerPopout, MS_FingerPopoutInfo{static_cast<int>(script->gesture)});
    noviceGuidePanel->setMaskAll(false);
    GestureWatch watch(script->gesture);
    // Reading the dialogue may have used up the ten seconds, so they start again for the gesture.
    // Running out of them here still counts as done, so the successor opens.
    lastHopeTime = Time::now();
    while (!watch.isDone() && !isOutOfPatience())
        co_await nextFrame();
    if (isOutOfPatience())
        log::warning("tutorial step {} timed out", script->id);
    UIViewMgr::getInst().CloseView(ViewName::MS_FingerPopout);
    GuideComplete();
}

Routine GuideStepBase::findTarget(Handle<Node>& target) {
    while (!target && !isOutOfPatience()) {
        if (Node* found = lookUp(script->target); found && found->activeInHierarchy())
            target = found;
        else
            log::info("高亮物体未找到》》》 挂起 {}", script->id);
        // The wait follows a find too. If the node goes in that time, the handle is empty and the
        // search goes on.
        co_await seconds(kTargetPollSeconds);
    }
}

Routine GuideStepBase::findAreas(std::vector<Handle<Node>>& areas) {
    for (int poll = 0; areas.empty() && poll < kAreaPolls; ++poll) {
        areas = highlightsOf(*script);
        if (areas.empty())
            log::info("高亮物体未找到》》》 挂起 {}", script->id);
        co_await seconds(kAreaPollSeconds);
    }
}

// isDialogueOver is never set back to false, so a step can speak only once; a second call would
// not wait for its dialogue.
Routine GuideStepBase::speak(bool untilTap) {
    noviceGuidePanel->setMaskAll(mode() != GuideMode::DialogueWithoutBlocker, script->showsTank);
    noviceGuidePanel->OpenDialogue(
        DialogMsgList(*curGuideInfo, *script), curGuideInfo->dialogPosType, {}, [this] { isDialogueOver = true; },
        false);
    co_await until([this] { return isDialogueOver; });
    if (!untilTap)
        co_return;
    noviceGuidePanel->showTapPrompt(true);
    // The tap that ended the dialogue may still count as down in this frame, and without the wait
    // it would dismiss the prompt as well.
    co_await nextFrame();
    co_await until([] { return InputFinger::GetTouchDown(0); });
    noviceGuidePanel->showTapPrompt(false);
}

void GuideStepBase::pointAt(Node& target, bool isPressable) {
    noviceGuidePanel->setMaskAll(true, script->showsTank);
    noviceGuidePanel->setRectTargetHightLight(kTargetOrder, isPressable, {target});
    noviceGuidePanel->setRectTargetHightLight(kAreaOrder, false, highlightsOf(*script));
    noviceGuidePanel->openFinger_UI(&target);
}

void GuideStepBase::update() {
    // The timer starts at zero with the step, so a tap in the first tenth of a second is dropped,
    // as is one that comes 0.05 seconds after a tap that counted.
    delayClickTimer += Time::delta();
    if (InputFinger::GetTouchDown(0) && delayClickTimer > kShortestTimeBetweenAdvances) {
        delayClickTimer = 0;
        noviceGuidePanel->nextDialogClick(false);
    }
}

void GuideStepBase::GuideComplete() {
    end(Outcome::Done);
}

void GuideStepBase::end(Outcome outcome) {
    if (isComplete)
        return;
    GuideProgress::complete(script->id);
    NoviceGuideMgr& guide = NoviceGuideMgr::getInst();
    guide.CloseGuide();
    // When a step is done and its row names a next one, the input is left as it is for that step.
    // A skipped or abandoned step gives it back in any case.
    if (curGuideInfo->nextGuideId == 0 || outcome != Outcome::Done)
        FishTankMgr::getInst().setUserCanCtrl(true);
    run(script->afterwards);

    if (outcome == Outcome::Abandoned) {
        log::warning("tutorial step {} timed out", script->id);
        GuideProgress::abandonLesson(script->id);
    } else if (script->successor != 0) {
        guide.OpenGuide(script->successor, script->successorDelay);
    }
}

void GuideStepBase::DestroySelf() {
    isComplete = true;
    // The hook's callback holds a bare pointer to this step, so the hook must go before the step
    // does.
    if (hook)
        hook->removeFromNode();
    setEnabled(false);
    stopAllRoutines();
    removeFromNode();
}

} // namespace tess
