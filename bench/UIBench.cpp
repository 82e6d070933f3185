/*
 * Times the UI's frame on a crowded screen, without and with drawing. CrowdedScreen writes its
 * layout as XML, provides it as an asset, instantiates it, then runs and draws one frame, so that
 * first-time work is done before the timing. quietFrameOf500Widgets only steps the world, while
 * draw500Widgets also draws, reports its counters and checks the draw calls against a limit.
 */
#include "Allocations.h"
#include "engine/assets/Assets.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "platform/Folders.h"
#include "platform/Platform.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace tess {
namespace {

constexpr int kMostDrawCalls = 20;

/// A screen of 125 cards, each with a sliced background, an icon and a text in either script: 500 graphics.
class CrowdedScreen {
public:
    CrowdedScreen() {
        constexpr const char* kIcons[] = {"coin", "diamond", "fish", "coral", "island", "chest", "star"};
        std::string xml = R"(<Canvas name="Canvas"><Grid name="Cards" anchor="stretch" cell="144 104" spacing="3">)";
        // The icons repeat after 7 cards, and the price follows the card's number: card 9 shows
        // the fish and reads 9.48K.
        for (int card = 0; card < 125; ++card)
            xml += fmt::format(R"(<Button name="Card" sprite="UI/card_white"><RectMask/>
                                    <Image name="Icon" sprite="UI/Icon/{}" anchor="left" size="60"/>
                                    <Text name="Price" anchor="top-right" outline="#17407A" text="{}.48K"/>
                                    <Text name="Name" anchor="bottom-right" color="#17407A" text="珊瑚"/>
                                  </Button>)",
                               kIcons[card % std::size(kIcons)], card);
        assets().provide("Crowd.xml", xml + "</Grid></Canvas>");
        instantiate("Crowd");
        frame();
        renderSystem().draw();
    }

    void frame() { world_.frame(1.0F / 60); }

private:
    // The order of these members is needed: the platform takes the folder's path, the window takes
    // the platform's screen size, and destruction runs the other way.
    TemporaryFolder folder_;
    Platform platform_{{.dataFolder = folder_.path()}};
    Window window_{{.size = platform_.screenSize(), .offscreen = true}};
    World world_;
};

void quietFrameOf500Widgets(benchmark::State& state) {
    CrowdedScreen screen;
    for ([[maybe_unused]] auto iteration : state)
        screen.frame();
}
BENCHMARK(quietFrameOf500Widgets)->Unit(benchmark::kMillisecond);

void draw500Widgets(benchmark::State& state) {
    CrowdedScreen screen;
    const std::size_t allocationsBefore = allocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        screen.frame();
        renderSystem().draw();
        renderSystem().finish();
    }
    state.counters["allocations"] = {static_cast<double>(allocationCount() - allocationsBefore),
                                     benchmark::Counter::kAvgIterations};
    const FrameStats stats = renderSystem().stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    // 20 draw calls still pass and 21 mark the run as failed, so lost batching shows as an error
    // and not just as a slower time.
    if (stats.drawCalls > kMostDrawCalls)
        state.SkipWithError("the UI is no longer batched");
}
BENCHMARK(draw500Widgets)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tess
