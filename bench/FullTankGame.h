#pragma once

#include "engine/render/RenderSystem.h"
#include "play/Driver.h"
#include "play/FullTank.h"

namespace tess {

/// The whole game without the tutorial, and with the full tank.
struct FullTankGame : Driver {
    static constexpr int kFish = 300;

    FullTankGame() : Driver(withoutGuide()) { fillTank(*this, kFish); }

    static DriverOptions withoutGuide() {
        DriverOptions options;
        options.game.noGuide = true;
        return options;
    }
};

inline void drawAndFinish() {
    renderSystem().draw();
    renderSystem().finish();
}

} // namespace tess
