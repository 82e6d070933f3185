#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

namespace tess {

/// The invisible box that keeps the schools over the lands. Its four sides are fitted around the placed lands; its
/// floor and ceiling stay where the scene puts them. With its node inactive the fish swim where they like.
class SmallFishMapWall : public Component {
public:
    /// `birthPos` is kept over the middle of the lands.
    void Init(Node& birthPos);
    void refreshMap();

    /// The middle of the four sides, at height 0.
    Vec3 getCurMiddlePos() const;
    /// The room inside the six walls.
    Bounds water() const;

private:
    void placeSides(const Bounds& area);

    Handle<Node> tr_Right;
    Handle<Node> tr_Left;
    Handle<Node> tr_Forward;
    Handle<Node> tr_Back;
    Handle<Node> tr_Up;
    Handle<Node> tr_Down;
    Handle<Node> tr_Birth;
};

} // namespace tess
