#pragma once

#include "engine/animation/Tween.h"

#include <memory>
#include <vector>

namespace tess {

/// Tweens laid out on one time line, which plays as one tween. It takes over the tweens that it is given: they must
/// be new, fully tuned, and not loop for ever. One whose target is gone is passed over.
class Sequence : public Tween {
public:
    explicit Sequence(Object& owner) : Tween(owner, 0) {}

    /// After everything so far.
    Sequence& append(Tween& tween);
    /// Together with what was appended last.
    Sequence& join(Tween& tween) { return insert(lastAppendedAt_, tween); }
    Sequence& insert(float time, Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);
    Sequence& insertCallback(float time, std::function<void()> callback);

private:
    struct Entry {
        float start;
        std::unique_ptr<Tween> tween;
    };

    void show(float time) override;
    void killWithTarget(const Object& target) override;

    /// By start time.
    std::vector<Entry> entries_;
    float lastAppendedAt_ = 0;
    float shownTime_ = -1;
};

} // namespace tess
