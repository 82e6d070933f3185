#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/World.h"

#include <memory>
#include <vector>

namespace tess {

/// Owns the tweens of a World and advances them, oldest first. A tween whose callback throws is killed.
class TweenSystem : public System {
public:
    template <class T>
    T& add(std::unique_ptr<T> tween) {
        return static_cast<T&>(*tweens_.emplace_back(std::move(tween)));
    }

    /// Hands a tween over to a sequence.
    std::unique_ptr<Tween> release(Tween& tween);

    void killWithTarget(const Object& target);

    void run(Phase phase) override;

private:
    /// Holds gaps and dead tweens between two runs, so that callbacks can add, release and kill.
    std::vector<std::unique_ptr<Tween>> tweens_;
};

} // namespace tess
