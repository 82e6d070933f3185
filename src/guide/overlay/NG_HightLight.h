#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <vector>

namespace tess {

/// Lifts widgets above the tutorial's blocker, each by a canvas of its own, and puts them back as they were.
class NG_HightLight {
public:
    /// Only with `isRaycaster` do they take presses. Lifting one again changes its order.
    void setRectTargetHightLight(int sortingOrder, bool isRaycaster, const std::vector<Handle<Node>>& targets);
    /// Moves objects of the tank, with all below them, to the highlight layer.
    void setTargetHightLight(const std::vector<Handle<Node>>& objects);
    void hideTargetHightLight();

    static void addGraphicRaycaster(const std::vector<Handle<Node>>& targets);
    static void removeGraphicRaycaster(const std::vector<Handle<Node>>& targets);

private:
    struct Lifted {
        Handle<Node> widget;
        /// Of a canvas that it had before.
        std::optional<int> ownOrder;
        bool hadRaycaster = false;
    };

    std::vector<Lifted> hightLightRectTargetLst;
    std::vector<Handle<Node>> hightLightTargetLst;
};

} // namespace tess
