#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace tess {

/// A flip-book on the Image of its node. Every frame counts as one fixed step, whatever the frame rate, and the cycle
/// leaves out the last sprite.
class SpriteSwitchTool : public Component {
public:
    static void describe(Attributes& attributes);

    void start() override;
    void update() override;

private:
    void show(std::size_t index) const;

    std::vector<std::string> allSp;
    float durationTime = 0.05F;
    std::size_t curIndex = 0;
    float timer = 0;
};

} // namespace tess
