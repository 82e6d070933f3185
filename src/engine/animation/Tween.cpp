/*
 * Holds the settings of a tween and turns elapsed time into calls of show and of the callbacks.
 * Steps, jumps, restarts and sequences all go through seek, which takes an absolute time, delay
 * included, and can go either way. Callbacks may kill the tween or destroy its target, so seek
 * checks for both again before each one.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tess {
namespace {

// Frame times are floats, so those of a whole tween may add up to a hair under its length.
constexpr float kRounding = 1e-5F;

} // namespace

Tween::Tween(Object& target, float duration) : duration_(std::max(duration, 0.0F)), target_(target) {}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::loops(int count, Loop kind) {
    // Zero counts as one, and a negative count loops for ever.
    loops_ = count == 0 ? 1 : count;
    loopKind_ = kind;
    return *this;
}

Tween& Tween::unscaled() {
    unscaled_ = true;
    return *this;
}

Tween& Tween::keep() {
    kept_ = true;
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::restart() {
    // A time before the start puts the value back and clears the completed state. The elapsed time
    // is then set to 0, so that the delay runs in full again.
    seek(-1);
    elapsed_ = 0;
    paused_ = false;
}

void Tween::complete() {
    if (loops_ < 0)
        return;
    seek(totalDuration());
    if (!kept_)
        kill();
}

void Tween::killWithTarget(const Object& target) {
    if (target_.id() == target.objectId())
        kill();
}

float Tween::totalDuration() const {
    // A delay of 0.5 and three loops of 2 seconds make 6.5. Infinity keeps an endless tween from
    // ever counting as at its end.
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : delay_ + duration_ * static_cast<float>(loops_);
}

void Tween::seek(float elapsed) {
    if (!target_)
        kill();
    const bool atEnd = elapsed + kRounding >= totalDuration();
    // Seeking past the end again does nothing, so onComplete runs once. Seeking back first makes
    // the tween completable again.
    if (!exists() || (atEnd && completed_))
        return;
    elapsed_ = elapsed;
    completed_ = atEnd;

    const float time = elapsed - delay_;
    // During the delay a tween that had begun is shown at its start once, and one that had not is
    // left alone, so that it does not take its start value too early.
    if (time < 0 && !atEnd) {
        if (std::exchange(begun_, false))
            show(-1);
        cycle_ = 0;
        return;
    }
    begun_ = true;

    // With a duration of 2, a time of 5 is in cycle 2 with 1 second done. The end belongs to the
    // last cycle, not to one after it.
    const int cycle = atEnd ? loops_ - 1 : duration_ > 0 ? static_cast<int>(time / duration_) : 0;
    if (std::exchange(cycle_, cycle) < cycle && loopKind_ == Loop::Restart) {
        // The cycle that was left plays out, so that a sequence skips none of its callbacks.
        show(duration_);
        show(-1);
    }
    const float within = atEnd ? duration_ : time - duration_ * static_cast<float>(cycle);
    // Odd cycles of a yoyo run backwards: with a duration of 2, a time of 2.5 shows 1.5.
    show(loopKind_ == Loop::Yoyo && cycle % 2 == 1 ? duration_ - within : within);

    if (onUpdate_ && exists() && target_)
        onUpdate_();
    if (onComplete_ && atEnd && exists() && target_)
        onComplete_();
}

} // namespace tess
