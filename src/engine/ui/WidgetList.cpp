/*
 * Flattens the node trees of canvases into entries for drawing and for finding what a press hits.
 * A walk goes down from a root canvas and hands each child a copy of the state that the components
 * above have shaped. After the last add, sort puts the entries in drawing order, and topmostAt
 * searches them from the back, so it depends on that order.
 */
#include "engine/ui/WidgetList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace tess {
namespace {

/// The component as exactly a T. This runs for every widget in every frame, and is far quicker than a dynamic cast.
template <class T>
T* exactly(Component& component) {
    return &component.type() == &componentType<T>() ? static_cast<T*>(&component) : nullptr;
}

// Asks the running filters from the node upwards, and one refusal is enough. The walk ends at a
// canvas that overrides sorting, but only after that canvas's own filter has been asked.
bool passesFilters(const Node* node, Vec2 screenPoint) {
    for (; node; node = node->parent()) {
        if (const auto* filter = runningOn<RaycastFilter>(*node);
            filter && !filter->IsRaycastLocationValid(screenPoint))
            return false;
        if (const auto* canvas = runningOn<Canvas>(*node); canvas && canvas->overrideSorting())
            break;
    }
    return true;
}

} // namespace

// The clip lies in the world plane, so the point is converted for it, while the rectangle takes
// the screen point as it is. A running PointerHandler catches presses even without a graphic that
// is a raycast target.
bool WidgetList::Entry::catches(Vec2 screenPoint) const {
    const Node& node = rect->node();
    return canvasTakesPresses && groupsTakePresses && clip.contains(CanvasSpace::screenToWorld(screenPoint)) &&
           rect->containsScreenPoint(screenPoint) &&
           ((graphic && graphic->raycastTarget()) || runningOn<PointerHandler>(node)) &&
           passesFilters(&node, screenPoint);
}

void WidgetList::add(const Node& rootCanvas, int order) {
    const Vec2 half = CanvasSpace::size() * CanvasSpace::kWorldUnitsPerUnit / 2.0f;
    screen_ = {-half, half};
    root_ = &rootCanvas;
    walk(rootCanvas, {.order = order, .clip = screen_});
}

void WidgetList::sort() {
    const auto rank = [](const Entry& entry) { return std::pair(entry.order, entry.sequence); };
    // The sequence breaks ties, so parents stay before their children and earlier roots before
    // later ones of the same order.
    if (!std::ranges::is_sorted(entries_, {}, rank))
        std::ranges::sort(entries_, {}, rank);
}

Node* WidgetList::topmostAt(Vec2 screenPoint) const {
    const auto top = std::find_if(entries_.rbegin(), entries_.rend(),
                                  [screenPoint](const Entry& entry) { return entry.catches(screenPoint); });
    return top == entries_.rend() ? nullptr : &top->rect->node();
}

void WidgetList::walk(const Node& node, const Inherited& above) {
    Entry entry{above, RectTransform::of(node), nullptr, entries_.size()};
    for (Component& component : node.components())
        if (&component != entry.rect && component.isActiveAndEnabled())
            inherit(entry, component);
    if (entry.rect)
        entries_.push_back(entry);
    // Passing the entry on keeps only its Inherited part, by copy, so siblings do not affect each
    // other. An inactive child takes its whole subtree with it.
    for (const Node& child : node.children())
        if (child.activeSelf())
            walk(child, entry);
}

void WidgetList::inherit(Entry& entry, Component& component) const {
    if (const auto* group = exactly<CanvasGroup>(component)) {
        entry.alpha *= group->alpha();
        entry.groupsTakePresses &= group->blocksRaycasts();
        entry.grey |= group->grey();
    } else if (exactly<RectMask>(component)) {
        entry.clip = entry.clip.intersection(entry.rect->worldRect());
    } else if (const auto* canvas = exactly<Canvas>(component)) {
        // The root keeps the order that was given to add. Another overriding canvas starts afresh
        // in order, clip and canvas presses, but keeps the alpha, grey and group state from above.
        if (!canvas->overrideSorting() || &canvas->node() == root_)
            return;
        entry.order = canvas->sortingOrder();
        entry.canvasTakesPresses = runningOn<GraphicRaycaster>(canvas->node()) != nullptr;
        // The canvas's own mask is applied again here, since it may come before the canvas among
        // the components and would otherwise be lost with the old clip.
        entry.clip = runningOn<RectMask>(canvas->node()) ? screen_.intersection(entry.rect->worldRect()) : screen_;
    } else if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
        entry.graphic = graphic;
    } else if (const auto* control = dynamic_cast<Selectable*>(&component)) {
        takeLook(entry, *control);
    }
}

void WidgetList::takeLook(Entry& entry, const Selectable& control) {
    if (!control.interactable()) {
        entry.grey |= control.disabledLook() == Selectable::DisabledLook::All;
        if (control.disabledLook() == Selectable::DisabledLook::Face)
            entry.greyFace = &control.face();
    }

    // A wide control gives way by as many units as a button, not by as large a share, and a backdrop not at all.
    constexpr float kSquashShare = 0.08f;
    constexpr float kSquashUnits = 16;
    constexpr float kBackdropSize = 500;
    constexpr float kPressedShade = 0.08f;
    const Vec2 size = glm::max(entry.rect->size(), 1.0f);
    const float swell = control.swell();
    if (swell == 0 || std::min(size.x, size.y) > kBackdropSize)
        return;
    // At a swell of -1, a control 400 wide gets min(0.08, 16 / 400) = 0.04 and a scale of 0.96,
    // while one 100 wide gets 0.92.
    const float scale = 1 + swell * std::min(kSquashShare, kSquashUnits / std::max(size.x, size.y));
    // Keeps the control's centre in place within the squash around it. It needs the outer scale,
    // so it must come before the next line.
    entry.shift += entry.rect->worldRect().center() * (1 - scale) * entry.scale;
    entry.scale *= scale;
    entry.brightness *= 1 + std::min(swell, 0.0f) * kPressedShade;
}

} // namespace tess
