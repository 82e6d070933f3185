#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "platform/FramePacer.h"

#include <fmt/core.h>

namespace tess {
namespace {

/// Sets the frame rate that the game aims at, and writes the one that it reaches into the text on its node.
struct FpsTool : Component {
    static constexpr double m_UpdateShowDeltaTime = 1;

    int targetFPS = FrameRate().perSecond;
    bool IsOpenFps = false;
    int frames = 0;
    double countedSince = 0;

    static void describe(Attributes& attributes) {
        attributes.needs<Text>();
        attributes.add("targetFPS", &FpsTool::targetFPS);
        attributes.add("IsOpenFps", &FpsTool::IsOpenFps);
    }

    void awake() override {
        if (targetFPS > 0)
            world().service<FrameRate>().perSecond = targetFPS;
        countedSince = Time::realSinceStart();
    }

    void update() override {
        ++frames;
        const double seconds = Time::realSinceStart() - countedSince;
        if (!IsOpenFps || seconds < m_UpdateShowDeltaTime)
            return;
        node().require<Text>().setText(fmt::format("FPS: {:.1f}", std::exchange(frames, 0) / seconds));
        countedSince = Time::realSinceStart();
    }
};

} // namespace

TESS_COMPONENT(FpsTool);

} // namespace tess
