#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

namespace tess {

/// An upright box around a node: `rate` times the node's scale in x and y, and always 0.9 times in z.
class BorderRange {
public:
    BorderRange(Node& borderTf, float rate) : _borderTf(borderTf), _borderRate(rate) { SetBorderRangeSize(borderTf); }
    /// These two measure the other range's node afresh.
    BorderRange(const BorderRange& other, float rate) : BorderRange(*other._borderTf, rate) {}
    BorderRange(const BorderRange& other) : BorderRange(other, other._borderRate) {}
    BorderRange& operator=(const BorderRange&) = delete;

    BorderRange& SetBorderRangeSize(const Node& borderTf);
    /// Grows to hold another range too, if there is one.
    BorderRange& getMaxBorderRange(const BorderRange* other);

    Vec3 RandomPosOnBorderRange() const;
    const Bounds& bounds() const { return box; }

private:
    Handle<Node> _borderTf;
    float _borderRate;
    Bounds box;
};

} // namespace tess
