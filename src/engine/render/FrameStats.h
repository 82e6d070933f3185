/*
 * Counts the draw calls and triangles submitted in a frame.
 */
#pragma once

namespace tess {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace tess
