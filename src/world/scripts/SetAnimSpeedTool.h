#pragma once

#include "engine/scene/Node.h"

namespace tess {

/// Gives the first animation on or below its node the pace at which ornaments move.
class SetAnimSpeedTool : public Component {
public:
    void start() override;
};

} // namespace tess
