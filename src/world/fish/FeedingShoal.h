#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace tess {

/// The fish of the feeding show. They wheel in a ball around a target node, which a clip moves and scales; each trails
/// it at a pace of its own. They are only for show: no school knows them and they cannot be tapped.
class FeedingShoal : public Component {
public:
    static void describe(Attributes& attributes);

    void start() override;
    void update() override;

private:
    struct Guest {
        Handle<Node> body;
        /// Its ring of the ball, whose radius is one before the target's scale.
        float height;
        float radius;
        float angle;
        /// Radians a second round the ring, and the share of its lag that it makes up in a second.
        float pace;
        float eagerness;
    };

    Vec3 placeOf(const Guest& guest) const;

    Handle<Node> target;
    /// Fish ids, from the bottom of the ball to its top.
    std::vector<int> species;
    int count = 0;
    std::vector<Guest> guests;
};

} // namespace tess
