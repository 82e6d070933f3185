#include "Allocations.h"
#include "FullTankGame.h"
#include "engine/render/RenderSystem.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/fish/FT_SmallFishController.h"

#include <benchmark/benchmark.h>

namespace tess {
namespace {

constexpr float kFullZoomOut = 17;

/// The whole game with the full tank, its schools formed and its camera zoomed out.
struct FullTank : FullTankGame {
    FullTank() {
        FishTankMgr::getInst().CameraController().setDistance(kFullZoomOut);
        runSeconds(20);
    }
};

template <class Step>
void measure(benchmark::State& state, Step step) {
    const std::size_t allocationsBefore = allocationCount();
    for ([[maybe_unused]] auto iteration : state)
        step();
    const auto allocations = static_cast<double>(allocationCount() - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

/// The budget is 1 ms.
void fullTankWithoutDrawing(benchmark::State& state) {
    FullTank tank;
    measure(state, [&] { tank.runFrames(1); });
}
BENCHMARK(fullTankWithoutDrawing)->Iterations(3600)->Unit(benchmark::kMillisecond);

/// The budget is no allocation.
void fullTankFlockPass(benchmark::State& state) {
    const FullTank tank;
    measure(state, [] { FishTankMgr::getInst().SmallFishController().lateUpdate(); });
}
BENCHMARK(fullTankFlockPass)->Iterations(3600)->Unit(benchmark::kMillisecond);

/// The worst frame of one turn of the camera. The budget is 150 draw calls and 200,000 triangles.
void fullTankDrawn(benchmark::State& state) {
    FullTank tank;
    const auto draw = [] {
        renderSystem().draw();
        renderSystem().finish();
    };
    tank.runFrames(60, draw);
    FrameStats worst;
    float yaw = 180;
    measure(state, [&] {
        FishTankMgr::getInst().CameraController().setLimitedAngleX(++yaw);
        tank.runFrames(1, draw);
        worst.drawCalls = std::max(worst.drawCalls, renderSystem().stats().drawCalls);
        worst.triangles = std::max(worst.triangles, renderSystem().stats().triangles);
    });
    state.counters["drawCalls"] = worst.drawCalls;
    state.counters["triangles"] = worst.triangles;
}
BENCHMARK(fullTankDrawn)->Iterations(360)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tess
