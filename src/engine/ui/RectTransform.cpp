/*
 * Computes a node's size and local position from its anchors, pivot and offsets, and passes
 * changes down the tree. The setters store their values and end in place, which writes the
 * position to the node and, if the rectangle has changed, places the children and marks the layout
 * dirty. Template attributes mostly go through the same setters, but an inset waits for
 * onAttributesChanged, when the anchors and the pivot are known.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/Layout.h"

namespace tess {

TESS_COMPONENT_AS(RectTransform, "Rect");

void RectTransform::describe(Attributes& attributes) {
    using Self = RectTransform;
    attributes.add("anchorMin", &Self::anchorMin, &Self::setAnchorMin);
    attributes.add("anchorMax", &Self::anchorMax, &Self::setAnchorMax);
    attributes.add("pivot", &Self::pivot, &Self::setPivot);
    attributes.add("size", &Self::sizeDelta, &Self::setSizeDelta);
    attributes.add("pos", &Self::anchoredPosition, &Self::setAnchoredPosition);
    attributes.shorthand<Self>("anchor", &Self::readAnchor);
    attributes.shorthand<Self>("inset", [](Self& self, auto text) { self.pendingInset_ = parsed<Edges>(text); });
    // These two belong to the ContentFitter, which is added on first use and reads the text
    // itself.
    for (const std::string_view name : {"fit", "maxWidth"})
        attributes.shorthand<Self>(name, [name](Self& self, auto text) {
            auto& fitter = self.node().getOrAdd<ContentFitter>();
            fitter.type().attributes().find(name)->read(fitter, text);
        });
}

void RectTransform::readAnchor(std::string_view text) {
    constexpr std::string_view kStretch = "stretch";
    const bool stretches = text.ends_with(kStretch);
    const Vec2 point = parsed<Alignment>(text.substr(0, text.size() - (stretches ? kStretch.size() : 0))).point;
    // Stretching applies along the axes where the point is centred. The point (0, 0.5) gives
    // anchors (0, 0) and (0, 1), a strip along the left edge; (0.5, 0.5) fills the parent.
    const glm::bvec2 spans(stretches && point.x == 0.5f, stretches && point.y == 0.5f);
    // Written directly, without setting pivotGiven_, so that a pivot attribute wins whether it is
    // read before or after.
    if (!pivotGiven_)
        pivot_ = point;
    setAnchors(glm::mix(point, Vec2(0), spans), glm::mix(point, Vec2(1), spans));
    // Without an inset of its own, a stretched node gets an empty one, so that onAttributesChanged
    // still clears its size offset there.
    pendingInset_ = pendingInset_.value_or(Edges());
}

void RectTransform::onAttributesChanged() {
    const std::optional<Edges> inset = std::exchange(pendingInset_, std::nullopt);
    if (!inset)
        return;
    const glm::bvec2 spans = glm::notEqual(anchorMin_, anchorMax_);
    setSizeDelta(glm::mix(sizeDelta_, -inset->total(), spans));
    // With a low edge of 10, a total of 40, a pivot of 0.5 and a parent 200 wide, the width is 160
    // and the position shifts by 10 - 20 = -10. The left edge then lies 10 inside the parent's.
    setAnchoredPosition(anchoredPosition() + (inset->low - inset->total() * pivot_) * Vec2(spans));
}

RectTransform* RectTransform::of(const Node& node) {
    return static_cast<RectTransform*>(node.get(componentType<RectTransform>()));
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    place();
}

void RectTransform::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    pivotGiven_ = true;
    place();
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    anchored_ = position;
    // Makes the node's present position count as placed, so that place does not add earlier
    // outside movement to the new value.
    placedAt_ = node().localPosition();
    place();
}

void RectTransform::setSizeDelta(Vec2 size) {
    sizeDelta_ = size;
    place();
}

void RectTransform::setSize(int axis, float length) {
    Vec2 delta = sizeDelta_;
    // In a parent 200 wide with anchors at 0 and 1, a length of 150 needs an offset of -50.
    delta[axis] = length - parentRect().size()[axis] * (anchorMax_ - anchorMin_)[axis];
    setSizeDelta(delta);
}

void RectTransform::setOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    setAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::stretch() {
    anchorMin_ = Vec2(0);
    anchorMax_ = Vec2(1);
    setOffsets({}, {});
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Rect own = rect();
    const auto corner = [this](float x, float y) { return node().transformPoint({x, y, 0}); };
    return {corner(own.min.x, own.min.y), corner(own.min.x, own.max.y), corner(own.max.x, own.max.y),
            corner(own.max.x, own.min.y)};
}

Rect RectTransform::worldRect() const {
    const Mat4& toWorld = node().localToWorld();
    const Vec2 center = transformPoint(toWorld, Vec3(rect().center(), 0));
    // Half the extent of the turned box: each axis adds its size times the absolute parts of its
    // direction. A 100 by 100 square turned by 45 degrees reaches about 70.7 each way.
    const Vec2 reach = (glm::abs(Vec2(toWorld[0])) * size_.x + glm::abs(Vec2(toWorld[1])) * size_.y) / 2.0f;
    return {center - reach, center + reach};
}

Rect RectTransform::screenRect() const {
    const Rect box = worldRect();
    return {CanvasSpace::worldToScreen({box.min, 0}), CanvasSpace::worldToScreen({box.max, 0})};
}

Vec2 RectTransform::screenToLocal(Vec2 screenPoint) const {
    const Mat4& toWorld = node().localToWorld();
    const glm::mat2 axes(toWorld);
    if (glm::determinant(axes) == 0)
        return {};
    return glm::inverse(axes) * (Vec2(CanvasSpace::screenToWorld(screenPoint)) - Vec2(toWorld[3]));
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) const {
    // The determinant is checked here as well, because screenToLocal answers with the origin for a
    // node scaled to nothing, and that could count as inside.
    return glm::determinant(glm::mat2(node().localToWorld())) != 0 && rect().contains(screenToLocal(screenPoint));
}

void RectTransform::onParentChanged(bool keptWorldPose) {
    // If the world pose was kept, the anchored position is worked out anew from where the node is;
    // otherwise it stays and the node moves.
    if (keptWorldPose)
        setAnchoredPosition(Vec2(node().localPosition()) - anchorPoint(parentRect()));
    else
        place();
}

Rect RectTransform::parentRect() const {
    for (const Node* above = node().parent(); above; above = above->parent())
        if (const RectTransform* parent = of(*above))
            return parent->rect();
    return {};
}

Vec2 RectTransform::anchorPoint(const Rect& parent) const {
    return parent.min + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::place() {
    const Rect parent = parentRect();
    // Takes in what others have moved the node by, before placedAt_ is overwritten and that
    // distance is lost.
    anchored_ = anchoredPosition();
    placedAt_ = anchorPoint(parent) + anchored_;
    node().setLocalPosition({placedAt_, node().localPosition().z});

    const Vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // Children depend on this node's size and pivot alone, so a mere move ends here.
    if (size == size_ && pivot_ == placedPivot_)
        return;
    size_ = size;
    placedPivot_ = pivot_;
    // The children read this rectangle through parentRect, so size_ must be up to date by now.
    placeChildren(node());
    Layout::markDirty(node());
}

void RectTransform::placeChildren(const Node& node) {
    for (const Node& child : node.children()) {
        if (RectTransform* rect = of(child))
            rect->place();
        else
            placeChildren(child);
    }
}

} // namespace tess
