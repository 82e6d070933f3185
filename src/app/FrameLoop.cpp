/*
 * Each pass waits for the next frame's time, takes in the window's events, settles whether the
 * game is paused, and then runs and presents one frame.
 */
#include "app/FrameLoop.h"

#include "app/Game.h"
#include "engine/render/RenderSystem.h"
#include "platform/FramePacer.h"
#include "platform/Message.h"
#include "platform/WindowEvents.h"

namespace tess {

void runFrameLoop(Game& game) {
    WindowEvents events(game.window(), platform());
    FramePacer pacer;
    const std::function<void()> draw = [] { renderSystem().draw(); };

    while (!game.wantsToEnd()) {
        const double seconds = pacer.waitForFrame(world().service<FrameRate>());
        if (game.isPaused())
            events.wait();
        else
            events.poll();
        // Settled between the events and the frame, so a window put away in this pass already gets
        // a paused frame, which counts the time but draws and presents nothing.
        game.setPaused(events.isPutAway());
        game.frame(seconds, draw);
        if (!game.isPaused())
            game.window().present();
        for (const std::string& notice : platform().takeNotices())
            showMessage(notice);
    }
}

} // namespace tess
