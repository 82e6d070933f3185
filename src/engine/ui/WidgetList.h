#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

#include <optional>
#include <span>
#include <vector>

namespace tess {

class Graphic;
class RectTransform;
class Selectable;

/// The active widgets of some canvases in drawing order, each with what the canvases, groups, masks and controls
/// above it make of it. It is a snapshot: good until the scene next changes.
class WidgetList {
public:
    struct Inherited {
        int order = 0;
        float alpha = 1;
        /// In the world's xy plane.
        Rect clip;
        bool canvasTakesPresses = true;
        bool groupsTakePresses = true;
        bool grey = false;
        /// The face of the disabled control around it, if there is one.
        const Node* greyFace = nullptr;
        /// How the control around it is squashed: world points are drawn at `point * scale + shift`.
        float scale = 1;
        Vec2 shift;
        float brightness = 1;
    };

    struct Entry : Inherited {
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        std::size_t sequence = 0;

        bool catches(Vec2 screenPoint) const;
    };

    void clear() { entries_.clear(); }
    void add(const Node& rootCanvas, int order);
    /// Comes after the last add.
    void sort();

    std::span<const Entry> entries() const { return entries_; }
    Node* topmostAt(Vec2 screenPoint) const;

private:
    void walk(const Node& node, const Inherited& above);
    void inherit(Entry& entry, Component& component) const;
    static void takeLook(Entry& entry, const Selectable& control);

    std::vector<Entry> entries_;
    const Node* root_ = nullptr;
    Rect screen_;
};

} // namespace tess
