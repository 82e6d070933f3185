/*
 * Times the drawing of a crowded underwater scene, and reports allocations, draw calls and
 * triangles. scatter fills the scene with renderers that share meshes in groups. drawCrowdedWater
 * puts the camera's turn, the world's step and the drawing into one frame function, which serves
 * both the warm-up and the timed loop.
 */
#include "Allocations.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Template.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace tess {
namespace {

/// Stand-ins of about 400 and 12 triangles, so that the figures do not move with the game's models.
void scatter(int meshCount, int copies, const char* material, float height) {
    for (int i = 0; i < meshCount; ++i) {
        // Each round makes a mesh object of its own, shared by its copies: 170 meshes with 2
        // copies make 340 renderers, and 23 with 13 make 299.
        const auto mesh = std::make_shared<Mesh>(shapes::sphere());
        mesh->setDistant(Mesh::load("Cube"));
        for (int copy = 0; copy < copies; ++copy) {
            auto& renderer = Node::create("Thing").add<MeshRenderer>();
            renderer.node().setPosition({rng().range(-25.0f, 25.0f), height, rng().range(-10.0f, 25.0f)});
            renderer.setMesh(mesh);
            renderer.setMaterial(Material::load(material));
        }
    }
}

/// The water with as many ornaments and fish as a full tank has, from a camera that turns by the argument each frame.
void drawCrowdedWater(benchmark::State& state) {
    const Window window({.offscreen = true});
    TestWorld game;
    instantiate("Prefabs/Environment/Water");
    scatter(170, 2, "Material/Reef", -6);
    scatter(23, 13, "Material/Fish", -3);
    Node& camera = Node::create("Camera").add<Camera>().node();
    const auto frame = [&] {
        camera.setEulerAngles({20, camera.eulerAngles().y + static_cast<float>(state.range()), 0});
        // Uses the angles just set to stay 17 units behind the point (0, -5, 0), so the camera
        // circles that point and keeps it in the middle of the view.
        camera.setPosition(Vec3(0, -5, 0) - camera.forward() * 17.0f);
        game.frames();
        renderSystem().draw();
        renderSystem().finish();
    };
    // Keeps first-time costs out of the figures; at 3 degrees a frame, these frames make one full
    // turn.
    for (int i = 0; i < 120; ++i)
        frame();

    const std::size_t allocationsBefore = allocationCount();
    for ([[maybe_unused]] auto iteration : state)
        frame();
    const auto allocations = static_cast<double>(allocationCount() - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = renderSystem().stats().drawCalls;
    state.counters["triangles"] = renderSystem().stats().triangles;
}
BENCHMARK(drawCrowdedWater)->Arg(0)->Arg(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tess
