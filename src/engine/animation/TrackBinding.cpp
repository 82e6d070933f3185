/*
 * Looks up the node and property of a track once, then writes the track's value there for whatever
 * time is asked. The constructor settles whether the target is a part of the pose, the active flag
 * or an attribute of a component, and show branches on that. Handles tell when the node or
 * component is gone. The track is held by pointer, so its clip has to outlive the binding.
 */
#include "engine/animation/TrackBinding.h"

#include <stdexcept>

namespace tess {

TrackBinding::TrackBinding(const Clip::Track& track, const Node& root) : track_(&track), node_(root.child(track.path)) {
    if (track.property == "position")
        target_ = Target::Position;
    else if (track.property == "rotation")
        target_ = Target::Rotation;
    else if (track.property == "scale")
        target_ = Target::Scale;
    else if (track.property == "active")
        target_ = Target::Active;
    else
        bindAttribute(*node_);
}

void TrackBinding::show(float time) {
    Node* node = node_.get();
    if (!node)
        return;
    switch (target_) {
    case Target::Position: node->setLocalPosition(track_->sample(time)); break;
    case Target::Rotation: node->setLocalEulerAngles(track_->sample(time)); break;
    case Target::Scale: node->setLocalScale(Vec3(track_->sample(time))); break;
    // A flag cannot be blended, so the text of the key at or before the time counts until the next
    // key.
    case Target::Active: node->setActive(parsed<bool>(track_->keys[track_->keyAt(time)].text)); break;
    case Target::Attribute: showAttribute(time); break;
    }
}

void TrackBinding::bindAttribute(const Node& node) {
    // "Image.color" picks one component; a bare "color" means the first that has it.
    const std::string_view property = track_->property;
    // "Image.color" splits into the tag "Image" and the attribute "color". Without a dot, each
    // component is asked for the whole name, in order.
    const std::size_t dot = property.find('.');
    const bool anyComponent = dot == std::string_view::npos;
    for (Component& component : node.components()) {
        if (!anyComponent && &component.type() != ComponentType::withTag(property.substr(0, dot)))
            continue;
        attribute_ = component.type().attributes().find(anyComponent ? property : property.substr(dot + 1));
        component_ = component;
        if (attribute_)
            return;
    }
    throw std::runtime_error(node.path() + " has no property " + track_->property);
}

void TrackBinding::showAttribute(float time) {
    Component* component = component_.get();
    if (!component)
        return;
    // Only attributes that can blend use the channels; the others are read from the key's text.
    if (attribute_->blend) {
        attribute_->blend(*component, track_->sample(time));
    } else {
        const Clip::Key& key = track_->keys[track_->keyAt(time)];
        // The same key is not read twice in a row, which spares the parsing and the notification
        // below. A value set from elsewhere therefore stays until another key is reached.
        if (std::exchange(shownKey_, &key) == &key)
            return;
        attribute_->read(*component, key.text);
    }
    component->onAttributesChanged();
}

} // namespace tess
