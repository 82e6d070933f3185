/*
 * Measures how much a panel's first appearance slows its frames. firstPictureOf starts a fresh
 * game, taps a toggle and lets its frames pass, then taps the panel's button and times the next
 * frames one by one. The results are reported as counters.
 */
#include "Allocations.h"
#include "FullTankGame.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace tess {
namespace {

constexpr int kOpeningFrames = 45;

/// A panel's pictures and letters enter the atlas as they are first drawn. Taps the button that opens one, and sets
/// the slowest frame of its entrance beside the median.
void firstPictureOf(benchmark::State& state, const std::string& button) {
    FullTankGame game;
    game.execute("tap MainScenePanel/bg/Left/LeftGroup/Btn_LeftToggle");
    game.runFrames(kOpeningFrames, drawAndFinish);
    // After a tap that is not answered with ok, the loop makes no rounds, times stays empty, and
    // the function returns before it would index it.
    if (const nlohmann::json answer = game.execute("tap MainScenePanel/bg/" + button); answer["ok"] != true)
        state.SkipWithError(answer.dump().c_str());

    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        game.runFrames(1, drawAndFinish);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (times.empty())
        return;
    std::ranges::sort(times);
    // With 45 frames this is the sorted time at index 22, the middle one.
    state.counters["medianMs"] = times[times.size() / 2];
    state.counters["slowestMs"] = times.back();
    state.counters["residentMB"] = residentMegabytes();
}

void overItsEntrance(benchmark::internal::Benchmark* benchmark) {
    // A fixed count keeps the library from choosing its own, which could let many quiet frames
    // after the entrance into the median.
    benchmark->Iterations(kOpeningFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(firstPictureOf, islands, "Right/RightGroup/Btn_OrnamentGroup")->Apply(overItsEntrance);
BENCHMARK_CAPTURE(firstPictureOf, fish, "Right/RightGroup/Btn_Fish")->Apply(overItsEntrance);
BENCHMARK_CAPTURE(firstPictureOf, decorations, "Right/RightGroup/Btn_Ornament")->Apply(overItsEntrance);
BENCHMARK_CAPTURE(firstPictureOf, shop, "Left/Btn_Shop")->Apply(overItsEntrance);
BENCHMARK_CAPTURE(firstPictureOf, album, "Left/LeftGroup/Btn_Picture")->Apply(overItsEntrance);

} // namespace
} // namespace tess
