/*
 * Places tweens on a common time line and moves them by seeking each to its own local time.
 * Inserting a tween takes it out of the TweenSystem, so from then on only the sequence advances
 * it. The sequence is itself a tween, whose delay, loops and callbacks work on the whole line.
 */
#include "engine/animation/Sequence.h"

#include "engine/animation/TweenSystem.h"
#include "engine/animation/Tweens.h"

#include <algorithm>

namespace tess {

Sequence& Sequence::append(Tween& tween) {
    // Taken before insert makes the sequence longer. After appending 1 second and then 2 seconds,
    // this is 1, and a joined tween starts there too.
    lastAppendedAt_ = duration_;
    return insert(duration_, tween);
}

Sequence& Sequence::insert(float time, Tween& tween) {
    duration_ = std::max(duration_, time + tween.totalDuration());
    // A tween goes behind those with the same start, and so writes after them when time runs
    // forward.
    const auto place = std::ranges::upper_bound(entries_, time, {}, &Entry::start);
    entries_.insert(place, {time, world().service<TweenSystem>().release(tween)});
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    lastAppendedAt_ = duration_;
    duration_ += seconds;
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    return insertCallback(duration_, std::move(callback));
}

Sequence& Sequence::insertCallback(float time, std::function<void()> callback) {
    // The callback hangs on a tween of no length, which completes as soon as the time line reaches
    // it. Going back before that time arms it again.
    return insert(time, tweens::over(*target_, 0, [](float) {}).onComplete(std::move(callback)));
}

void Sequence::show(float time) {
    // Of two tweens on one value, the one nearer to the new time has to write last.
    const bool forward = time >= shownTime_;
    shownTime_ = time;
    // A callback may kill the sequence or destroy its owner, so both are checked before each
    // entry.
    for (std::size_t i = 0; i < entries_.size() && exists() && target_; ++i) {
        const Entry& entry = entries_[forward ? i : entries_.size() - 1 - i];
        // The local time is negative for entries still to come. That leaves an untouched one alone
        // and puts one that had begun back to its start.
        entry.tween->seek(time - entry.start);
    }
}

void Sequence::killWithTarget(const Object& target) {
    Tween::killWithTarget(target);
    for (const Entry& entry : entries_)
        entry.tween->killWithTarget(target);
}

} // namespace tess
