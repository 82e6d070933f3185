/*
 * Steps the live tweens once in each Tweens phase and removes the dead ones before that. Callbacks
 * can add, release or kill tweens in the middle of the loop, so entries are only emptied or
 * appended while it runs, and the list shrinks at the start of the next run.
 */
#include "engine/animation/TweenSystem.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <stdexcept>

namespace tess {

std::unique_ptr<Tween> TweenSystem::release(Tween& tween) {
    // Searches from the newest. A tween that already went into a sequence is no longer in the
    // list, and so ends in the exception.
    const auto found = std::ranges::find(tweens_.rbegin(), tweens_.rend(), &tween, &std::unique_ptr<Tween>::get);
    if (found == tweens_.rend())
        throw std::logic_error("a tween can be in one sequence only");
    // Leaves a null entry instead of erasing it, which keeps the indices of a running loop valid.
    return std::move(*found);
}

void TweenSystem::killWithTarget(const Object& target) {
    for (const auto& tween : tweens_)
        if (tween)
            tween->killWithTarget(target);
}

void TweenSystem::run(Phase phase) {
    if (phase != Phase::Tweens)
        return;
    std::erase_if(tweens_, [](const auto& tween) { return !tween || !tween->exists() || !tween->target_; });

    // The count is fixed beforehand, so a tween added by a callback first moves in the next run.
    // Indices stay valid when such an addition reallocates the list.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (!tween || !tween->isPlaying())
            continue;
        try {
            tween->seek(tween->elapsed_ + (tween->unscaled_ ? Time::unscaledDelta() : Time::delta()));
            if (tween->completed_ && !tween->kept_)
                tween->kill();
        } catch (...) {
            reportException("a tween");
            tween->kill();
        }
    }
}

} // namespace tess
