#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Handle.h"

#include <functional>

namespace tess {

enum class Loop { Restart, Yoyo };

/// A change over time, made by the functions of Tweens.h and tuned by chaining:
///
///     tweens::scaleTo(node, 1.3F, 0.2F).ease(Ease::OutBack).onComplete([this] { settle(); });
///
/// It plays from the next turn of the tweens, in game time with the out-quad ease, also on an inactive node, and takes
/// its start value when it begins. It dies when it completes or its target is destroyed. Keep a Handle to kill it by.
class Tween : public Object {
public:
    static constexpr int kForever = -1;

    Tween(Object& target, float duration);

    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    Tween& loops(int count, Loop kind = Loop::Restart);
    /// Runs in real time, whatever the time scale.
    Tween& unscaled();
    /// Stays after it completes, so that it can be restarted.
    Tween& keep();
    Tween& onUpdate(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

    bool isPlaying() const { return exists() && !paused_ && !completed_; }
    void pause() { paused_ = true; }
    void play() { paused_ = false; }
    void restart();
    /// Jumps to the end, with its callbacks. One that loops for ever has no end.
    void complete();
    /// Ends it where it stands, without callbacks.
    void kill() { retire(); }

protected:
    /// Shows the state at a time within one cycle.
    virtual void show(float time) = 0;
    virtual void killWithTarget(const Object& target);

    float easedShare(float time) const { return duration_ > 0 ? eased(ease_, time / duration_) : 1; }

    float duration_;

private:
    friend class Sequence;
    friend class TweenSystem;

    float totalDuration() const;
    void seek(float elapsed);

    Handle<Object> target_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    Ease ease_ = Ease::OutQuad;
    Loop loopKind_ = Loop::Restart;
    int loops_ = 1;
    int cycle_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    bool unscaled_ = false;
    bool kept_ = false;
    bool paused_ = false;
    bool begun_ = false;
    bool completed_ = false;
};

} // namespace tess
