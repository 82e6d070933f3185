/*
 * Steps through sprites on a timer in update, after start has shown the first.
 */
#include "world/scripts/SpriteSwitchTool.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace tess {

TESS_COMPONENT(SpriteSwitchTool);

void SpriteSwitchTool::describe(Attributes& attributes) {
    attributes.add("allSp", &SpriteSwitchTool::allSp);
    attributes.add("durationTime", &SpriteSwitchTool::durationTime);
}

void SpriteSwitchTool::start() {
    if (!allSp.empty())
        show(0);
}

void SpriteSwitchTool::update() {
    // With one sprite the modulus below would be zero.
    if (allSp.size() < 2)
        return;
    timer += Time::kFixedStep;
    if (timer > durationTime) {
        timer = 0;
        show(curIndex);
        // Four sprites give the indices 0, 1, 2 and then 0 again; two keep it at 0.
        curIndex = (curIndex + 1) % (allSp.size() - 1);
    }
}

void SpriteSwitchTool::show(std::size_t index) const {
    if (auto* image = node().get<Image>())
        image->setSprite(allSp[index]);
}

} // namespace tess
