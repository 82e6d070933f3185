#include "Allocations.h"
#include "FullTankGame.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/fish/FT_SmallFishController.h"

#include <benchmark/benchmark.h>

namespace tess {
namespace {

constexpr float kFullZoomOut = 17;
constexpr float kFollowZoomOut = 50;

/// The whole game with the full tank, its schools formed and its camera zoomed out.
struct FullTank : FullTankGame {
    FullTank() {
        FishTankMgr::getInst().CameraController().setDistance(kFullZoomOut);
        runSeconds(20);
    }
};

/// Counts the allocations, and the share of the steps that make any.
template <class Step>
void measure(benchmark::State& state, Step step) {
    const std::size_t allocationsBefore = allocationCount();
    double allocatingSteps = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = allocationCount();
        step();
        allocatingSteps += allocationCount() != before ? 1 : 0;
    }
    const auto allocations = static_cast<double>(allocationCount() - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["allocatingFrames"] = {allocatingSteps, benchmark::Counter::kAvgIterations};
}

/// The budget is 1 ms, and no allocation but in the frame of each second that pays the earnings.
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

/// The view that the game opens with, zoomed out.
void fullTankDrawn(benchmark::State& state) {
    FullTank tank;
    tank.runFrames(60, drawAndFinish);
    measure(state, [&] { tank.runFrames(1, drawAndFinish); });
}
BENCHMARK(fullTankDrawn)->Iterations(240)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The worst of many views, from all over the tank and with the fish gathered in each place. The budget is 150 draw
/// calls, 200,000 triangles and 250 MB.
void fullTankFromEverywhere(benchmark::State& state) {
    FullTank tank;
    FT_CameraController& camera = FishTankMgr::getInst().CameraController();
    FrameStats worst;
    const auto lookAround = [&](float pitch) {
        for (int yaw = 0; yaw < 360; yaw += 45) {
            camera.setLimitedAngleX(static_cast<float>(yaw));
            camera.setMoveLimitedAngleY(pitch);
            tank.runSeconds(1);
            drawAndFinish();
            worst.drawCalls = std::max(worst.drawCalls, renderSystem().stats().drawCalls);
            worst.triangles = std::max(worst.triangles, renderSystem().stats().triangles);
        }
    };
    for ([[maybe_unused]] auto iteration : state) {
        for (const float z : {-38.0f, -21.0f, -4.0f, 13.0f, 30.0f})
            for (const float x : {-50.0f, -30.0f, -15.0f, 0.0f, 15.0f, 30.0f, 50.0f}) {
                camera.setCameraFollow({x, 0, z}, kFullZoomOut);
                tank.runSeconds(10);
                lookAround(10);
                lookAround(25);
            }
        // Following a fish, the player may back away much further.
        camera.setCameraMaxDistance(kFollowZoomOut);
        for (const float z : {-38.0f, 30.0f})
            for (const float x : {-50.0f, 0.0f, 50.0f}) {
                camera.setCameraFollow({x, 0, z}, kFollowZoomOut);
                tank.runSeconds(10);
                lookAround(10);
                lookAround(25);
            }
    }
    state.counters["drawCalls"] = worst.drawCalls;
    state.counters["triangles"] = worst.triangles;
    state.counters["residentMB"] = residentMegabytes();
}
BENCHMARK(fullTankFromEverywhere)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// An hour of frames, of which one in ten seconds is drawn. After the first minutes, memory must not grow.
void fullTankForAnHour(benchmark::State& state) {
    FullTank tank;
    const auto pass = [&](int minutes) {
        for (int step = 0; step < 6 * minutes; ++step) {
            tank.runSeconds(10);
            drawAndFinish();
        }
    };
    pass(5);
    const double before = residentMegabytes();
    for ([[maybe_unused]] auto iteration : state)
        pass(60);
    state.counters["residentMB"] = residentMegabytes();
    state.counters["grownMB"] = residentMegabytes() - before;
}
BENCHMARK(fullTankForAnHour)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace tess
