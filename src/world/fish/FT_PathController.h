#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace tess {

/// Marks a point that school leaders can be sent to.
class FT_PathItem : public Component {};

/// The path points of the tank. Without any, every draw gives null.
class FT_PathController : public Component {
public:
    /// Gathers the points below its node.
    void Init();
    void AddPos(FT_PathItem& item) { fT_PathItemLst.emplace_back(item); }

    /// A random point, far from `followTr` if a few draws find one.
    FT_PathItem* getRandom(const Node& followTr) const;
    /// The same, but other than `curTarget` unless there is no other.
    FT_PathItem* getRandomPathItem(const Node* curTarget, const Node& followTr) const;

private:
    std::vector<Handle<FT_PathItem>> fT_PathItemLst;
};

} // namespace tess
