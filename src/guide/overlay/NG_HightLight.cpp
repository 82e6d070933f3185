/*
 * Raises widgets by an overriding canvas, moves scene objects to another layer, and later undoes
 * both. Two lists remember what was touched, and hideTargetHightLight empties them as it restores.
 * A widget's earlier state has to be noted before its canvas is changed, since the undo has
 * nothing else to go by.
 */
#include "guide/overlay/NG_HightLight.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace tess {
namespace {

constexpr int kHighlightLayer = 10;

} // namespace

void NG_HightLight::setRectTargetHightLight(int sortingOrder, bool isRaycaster,
                                            const std::vector<Handle<Node>>& targets) {
    for (const Handle<Node>& target : targets) {
        if (!target)
            continue;
        // Noted on the first lift only. A second look would find the canvas that was added here
        // and take its order for the widget's own.
        if (std::ranges::find(hightLightRectTargetLst, target, &Lifted::widget) == hightLightRectTargetLst.end()) {
            const Canvas* own = target->get<Canvas>();
            hightLightRectTargetLst.push_back(
                {target, own && own->overrideSorting() ? std::optional(own->sortingOrder()) : std::nullopt,
                 target->get<GraphicRaycaster>() != nullptr});
        }
        auto& canvas = target->getOrAdd<Canvas>();
        canvas.setOverrideSorting(true);
        canvas.setSortingOrder(sortingOrder);
    }
    // Comes after the loop, which has to see whether a widget had a raycaster before this adds
    // one.
    if (isRaycaster)
        addGraphicRaycaster(targets);
}

void NG_HightLight::setTargetHightLight(const std::vector<Handle<Node>>& objects) {
    for (const Handle<Node>& object : objects) {
        object->setLayerRecursively(kHighlightLayer);
        hightLightTargetLst.push_back(object);
    }
}

void NG_HightLight::hideTargetHightLight() {
    // The lists are emptied by the exchange, so a second call does nothing. Nodes that have been
    // destroyed meanwhile are skipped.
    for (const Handle<Node>& object : std::exchange(hightLightTargetLst, {}))
        if (object)
            object->setLayerRecursively(0);
    for (const Lifted& lifted : std::exchange(hightLightRectTargetLst, {})) {
        if (!lifted.widget)
            continue;
        if (!lifted.hadRaycaster)
            removeGraphicRaycaster({lifted.widget});
        auto& canvas = lifted.widget->require<Canvas>();
        // A widget whose own canvas sorted at 5 returns to 5 and keeps that canvas.
        if (lifted.ownOrder)
            canvas.setSortingOrder(*lifted.ownOrder);
        else
            canvas.removeFromNode();
    }
}

void NG_HightLight::addGraphicRaycaster(const std::vector<Handle<Node>>& targets) {
    for (const Handle<Node>& target : targets)
        if (target)
            target->getOrAdd<GraphicRaycaster>();
}

void NG_HightLight::removeGraphicRaycaster(const std::vector<Handle<Node>>& targets) {
    for (const Handle<Node>& target : targets)
        if (auto* raycaster = target ? target->get<GraphicRaycaster>() : nullptr)
            raycaster->removeFromNode();
}

} // namespace tess
