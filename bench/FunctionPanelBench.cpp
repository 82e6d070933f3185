#include "FullTankGame.h"
#include "economy/AllDataMgr.h"
#include "engine/ui/layout/Layout.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/main/MainScene.h"

#include <benchmark/benchmark.h>

namespace tess {
namespace {

/// The argument is the tab.
void open(const benchmark::State& state) {
    MainScene::close(false);
    UIViewMgr::getInst().OpenPanel(ViewName::FunctionPanel,
                                   FunctionPanelInfo{static_cast<FunctionPanelOpenScrollType>(state.range(0))});
}

/// The press and its frame, in a game that has never shown the panel. The budget is 50 ms.
void functionPanelFirstOpening(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        {
            FullTankGame game;
            state.ResumeTiming();
            open(state);
            game.runFrames(1);
            Layout::flush();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(functionPanelFirstOpening)->DenseRange(0, 2)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The budget is 2 ms.
void functionPanelWhileTheCoinsChange(benchmark::State& state) {
    FullTankGame game;
    open(state);
    game.runSeconds(2);
    for ([[maybe_unused]] auto iteration : state) {
        AllDataMgr::getInst().AddSecondEarning();
        game.runFrames(1);
        Layout::flush();
    }
}
BENCHMARK(functionPanelWhileTheCoinsChange)->DenseRange(0, 2)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tess
