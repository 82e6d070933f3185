/*
 * Converts between the two pixel origins and sends taps to the driven game.
 */
#include "play/Pointer.h"

#include "platform/Input.h"
#include "play/Driver.h"

namespace tess {
namespace {

constexpr double kFarthestPixel = 100000;
constexpr int kFramesOfATap = 3;

} // namespace

glm::vec2 flipped(glm::vec2 point) {
    // On a screen 600 high, 10 becomes 590 and 590 becomes 10.
    return {point.x, static_cast<float>(platform().screenSize().y) - point.y};
}

glm::vec2 readPoint(Arguments& arguments) {
    const double x = arguments.number(-kFarthestPixel, kFarthestPixel);
    const double y = arguments.number(-kFarthestPixel, kFarthestPixel);
    return flipped({x, y});
}

void tapAt(Driver& driver, glm::vec2 point) {
    driver.input().sendPointerDown(point);
    driver.runFrames(kFramesOfATap);
    driver.input().sendPointerUp(point);
    // Gives the game a frame in which to handle the release.
    driver.runFrames(1);
}

} // namespace tess
