/*
 * Times one world frame over nodes whose component does nothing, with none of them as the base
 * against which 5000 show their cost.
 */
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace tess {
namespace {

struct IdleCell : Component {};

void frameWithIdleNodes(benchmark::State& state) {
    World world;
    Node& cells = Node::create("Cells");
    for (int i = 0; i < state.range(); ++i)
        Node::create("Cell", &cells).add<IdleCell>();
    // Keeps the first frame over the new nodes out of the timing.
    world.frame(0);

    for ([[maybe_unused]] auto iteration : state)
        world.frame(1.0F / 60);
}
BENCHMARK(frameWithIdleNodes)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tess
