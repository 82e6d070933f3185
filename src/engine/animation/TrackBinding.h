#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Attributes.h"

namespace tess {

/// One track of a clip, tied to the node or the attribute that it moves. It does nothing once that is destroyed.
class TrackBinding {
public:
    /// Throws when the track's node or property is not there.
    TrackBinding(const Clip::Track& track, const Node& root);

    void show(float time);

private:
    enum class Target { Position, Rotation, Scale, Active, Attribute };

    void bindAttribute(const Node& node);
    void showAttribute(float time);

    const Clip::Track* track_;
    Target target_ = Target::Attribute;
    Handle<Node> node_;
    Handle<Component> component_;
    const Attributes::Attribute* attribute_ = nullptr;
    const Clip::Key* shownKey_ = nullptr;
};

} // namespace tess
