/*
 * Attributes of fitters and layout elements are read here, and changes to them are passed to
 * Layout::markDirty. The layout code asks back through fits, limit and size.
 */
#include "engine/ui/layout/ContentFitter.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/layout/Layout.h"

namespace tess {

TESS_COMPONENT(ContentFitter);
TESS_COMPONENT(LayoutElement);

void LayoutWidget::markDirty() {
    Layout::markDirty(node());
}

void ContentFitter::describe(Attributes& attributes) {
    Widget::describe(attributes);
    attributes.choice("fit", &ContentFitter::fit_,
                      {{"none", Fit::None}, {"width", Fit::Width}, {"height", Fit::Height}, {"both", Fit::Both}});
    attributes.add("maxWidth", &ContentFitter::maxWidth_);
}

// Fit::None matches neither axis, so it acts like having no fitter.
bool ContentFitter::fits(const Node& node, int axis) {
    const auto* fitter = enabledOn<ContentFitter>(node);
    return fitter && (fitter->fit_ == Fit::Both || fitter->fit_ == (axis == 0 ? Fit::Width : Fit::Height));
}

// Only widths are capped: with a maxWidth_ of 300, a width of 420 becomes 300 while a height of
// 420 stays.
float ContentFitter::limit(float length, int axis) const {
    return axis == 0 && maxWidth_ > 0 ? std::min(length, maxWidth_) : length;
}

void LayoutElement::describe(Attributes& attributes) {
    Widget::describe(attributes);
    attributes.add("width", &LayoutElement::width_);
    attributes.add("height", &LayoutElement::height_);
    attributes.add("flex", &LayoutElement::flex_);
    attributes.add("ignore", &LayoutElement::ignored_);
}

// A negative length hands that axis back to the node's own size.
void LayoutElement::setSize(Vec2 size) {
    width_ = size.x;
    height_ = size.y;
    markDirty();
}

} // namespace tess
