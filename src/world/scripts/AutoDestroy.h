#pragma once

#include "engine/scene/Node.h"

namespace tess {

/// Destroys its node two seconds after it starts.
class AutoDestroy : public Component {
public:
    void start() override;
};

} // namespace tess
