#pragma once

#include "engine/ui/UISystem.h"
#include "platform/Random.h"

#include <map>

namespace tess {

/// Chooses where the random player presses. No point lies on the pages of the test panel, which erase the save and
/// make purchases that never reach the tank.
class Aim {
public:
    explicit Aim(std::uint64_t seed) : dice_(seed) {}

    Vec2 anywhere();
    /// Prefers the kinds of widget that it has chosen least often, which is what takes a run deep into the game.
    Vec2 atWidget();
    /// At a land, an ornament, a fish or the treasure box.
    Vec2 intoTank();
    /// One of the three.
    Vec2 atSomething();

    static bool isForbidden(Vec2 point);

private:
    Random dice_;
    std::map<std::string, int> timesChosen_;
};

} // namespace tess
