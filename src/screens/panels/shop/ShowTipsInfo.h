#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace tess {

/// Asks the shop to show its bubble at a node, or to hide it.
struct ShowTipsInfo {
    bool isAcitve = false;
    Handle<Node> targetTr;
    std::string str;
};

} // namespace tess
