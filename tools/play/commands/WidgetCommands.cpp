#include "play/Driver.h"
#include "play/Pointer.h"

namespace tess {
namespace {

void tap(Call call) {
    const glm::vec2 point = readPoint(call.arguments);
    call.arguments.end();
    tapAt(call.driver, point);
}

const Commands kCommands{
    {"tap", "X Y", tap},
};

} // namespace
} // namespace tess
