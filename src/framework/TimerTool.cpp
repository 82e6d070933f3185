/*
 * Adds up frame time on a component until a period is full, then runs the action and either starts
 * the next period or closes. The Open functions put each timer on a new node under a shared root
 * and hand the task to TimerInit. From then on update() does the counting and endPeriod() decides
 * what follows.
 */
#include "framework/TimerTool.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace tess {
namespace {

struct TimerRoot {
    Handle<Node> node;
};

Node& timerRoot() {
    Handle<Node>& root = world().service<TimerRoot>().node;
    // A handle to a destroyed root tests as null, so the next timer makes a new one.
    if (!root)
        root = Node::create("TimerRoot");
    return *root;
}

/// Takes a copy, since an action may replace itself, and keeps a failing one from running again every frame.
void run(const TimerTool::Action& action) {
    if (const TimerTool::Action copy = action)
        guarded("a timer", copy);
}

} // namespace

TimerTool& TimerTool::Open(float time, bool isLoop, int loopCount, Action func, Action loopFinishFun) {
    auto& timer = Node::create("timer", &timerRoot()).add<TimerTool>();
    timer.TimerInit(time, isLoop, loopCount, std::move(func), std::move(loopFinishFun));
    return timer;
}

TimerTool& TimerTool::OpenOnce(float time, Action func) {
    return Open(time, false, 0, std::move(func));
}

TimerTool& TimerTool::OpenLoop(float time, int loopCount, Action func, Action loopFinishFun) {
    return Open(time, true, loopCount, std::move(func), std::move(loopFinishFun));
}

void TimerTool::TimerInit(float time, bool loop, int periods, Action func, Action loopFinishFun) {
    maxTime = time;
    isLoop = loop;
    loopCount = periods;
    isOpen = true;
    CallBack = std::move(func);
    LoopFinishCallBack = std::move(loopFinishFun);
}

void TimerTool::Close() {
    isOpen = false;
    isPause = false;
    maxTime = 0;
    currentTime = 0;
    loopCount = 0;
    CallBack = nullptr;
    node().destroy();
}

void TimerTool::RestartTime(float newMaxTime) {
    currentTime = 0;
    maxTime = newMaxTime;
}

void TimerTool::update() {
    if (!isOpen || isPause)
        return;
    currentTime += Time::delta();
    // A time of 0 is already reached on the first update.
    if (currentTime >= maxTime)
        endPeriod();
}

void TimerTool::endPeriod() {
    const bool repeats = isLoop;
    const bool forever = repeats && loopCount == kForever;
    // Counted down before the action, so LoopCount() read inside it gives the periods still to
    // come. From 3 the action sees 2, 1 and 0, and the third run ends the timer. kForever is -1
    // and is left alone; a count of 0 still gives one run.
    if (repeats && loopCount > 0)
        --loopCount;
    run(CallBack);
    if (forever || (repeats && loopCount > 0)) {
        currentTime = 0;
        return;
    }
    // Clears CallBack but leaves LoopFinishCallBack, which the next step needs.
    Close();
    if (repeats)
        run(LoopFinishCallBack);
}

} // namespace tess
