#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace tess {

/// A timer that counts game time, on a node of its own under "TimerRoot". It destroys itself when it is done, and a
/// scene switch destroys it without running its action: to stop one later, keep a Handle. Time beyond the end of a
/// period is dropped.
class TimerTool : public Component {
public:
    using Action = std::function<void()>;

    static constexpr int kForever = -1;

    static TimerTool& Open(float time, bool isLoop, int loopCount, Action func, Action loopFinishFun = {});
    static TimerTool& OpenOnce(float time, Action func);
    /// Runs `func` after each of `loopCount` periods, at least once, and then `loopFinishFun`.
    static TimerTool& OpenLoop(float time, int loopCount, Action func, Action loopFinishFun = {});

    /// These two make a new timer as well, and leave this one as it is.
    TimerTool& StatusOpenOnce(float time, Action func) const { return OpenOnce(time, std::move(func)); }
    TimerTool& StatusOpenLoop(float time, int periods, Action func, Action loopFinishFun = {}) const {
        return OpenLoop(time, periods, std::move(func), std::move(loopFinishFun));
    }

    /// Gives this timer another task. The time counted so far stands.
    void TimerInit(float time, bool loop, int periods, Action func, Action loopFinishFun = {});

    void Pause() { isPause = true; }
    void Continue() { isPause = false; }
    /// Ends the timer without running anything.
    void Close();
    void Stop() { Close(); }

    void AddTime(float time) { maxTime += time; }
    void RestartTime() { currentTime = 0; }
    void RestartTime(float newMaxTime);

    float MaxTime() const { return maxTime; }
    float CurrentTime() const { return currentTime; }
    float TimeRemainder() const { return maxTime - currentTime; }
    bool IsLoop() const { return isLoop; }
    int LoopCount() const { return loopCount; }
    bool IsOpen() const { return isOpen; }
    bool IsPause() const { return isPause; }

    void update() override;

private:
    void endPeriod();

    float maxTime = 0;
    float currentTime = 0;
    bool isLoop = false;
    int loopCount = 0;
    bool isOpen = false;
    bool isPause = false;
    Action CallBack;
    Action LoopFinishCallBack;
};

} // namespace tess
