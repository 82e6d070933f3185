#pragma once

#include "engine/scene/Component.h"

namespace tess {

/// Starts the game, from the game manager's node in the first scene: plugs the upper layers into the lower ones, brings
/// the managers up in their order, and sets out for the game scene. Without its tables the game stops before anything
/// could be saved.
class StartUp : public Component {
public:
    void start() override;
};

} // namespace tess
