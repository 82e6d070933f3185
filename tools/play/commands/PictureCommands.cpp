/*
 * Saves the current picture as a PNG file and measures what one frame costs. For the measurement
 * one timer runs inside another: the outer one times the whole frame, the inner one the drawing,
 * which the driver calls back for.
 */
#include "engine/render/RenderSystem.h"
#include "platform/Log.h"
#include "play/Commands.h"
#include "play/Driver.h"

namespace tess {
namespace {

// Uses the steady clock, which a change of the system time does not move.
double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void takeShot(Call call) {
    const std::string file = call.arguments.rest();
    if (!Files().write(file, renderSystem().capture().encodePng()))
        refuse("cannot write {}", file);
}

void measureFrame(Call call) {
    if (call.driver.game().isPaused())
        refuse("the game is paused");
    double renderMs = 0;
    FrameStats stats;
    const auto draw = [&] {
        renderMs = millisecondsOf([] {
            renderSystem().draw();
            renderSystem().finish();
        });
        stats = renderSystem().stats();
    };
    const double frameMs = millisecondsOf([&] { call.driver.runFrames(1, draw); });
    // What is left of the frame without its drawing counts as update: 16 ms with 6 ms of drawing
    // gives 10.
    call.answer.update({{"updateMs", frameMs - renderMs},
                        {"renderMs", renderMs},
                        {"drawCalls", stats.drawCalls},
                        {"triangles", stats.triangles},
                        {"problems", log::problems()}});
}

const Commands kCommands{
    {"shot", "FILE", takeShot},
    {"stats", "", measureFrame},
};

} // namespace
} // namespace tess
