/*
 * Declares the attributes that drawn widgets share, and remembers whether a colour was ever set.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/Attributes.h"

namespace tess {

void Graphic::describe(Attributes& attributes) {
    Widget::describe(attributes);
    attributes.add("color", &Graphic::color, &Graphic::setColor);
    // Carried along so that a copy, too, can tell a chosen colour from the default.
    attributes.copied(&Graphic::givenColor_);
    attributes.add("alpha", &Graphic::alpha, &Graphic::setAlpha);
    attributes.add("blocks", &Graphic::raycastTarget_);
    attributes.add("grey", &Graphic::grey_);
    attributes.add("additive", &Graphic::additive_);
    attributes.shorthand<Graphic>(
        "material", [](Graphic& graphic, std::string_view path) { graphic.material_ = Material::load(path); });
    attributes.copied(&Graphic::material_);
}

void Graphic::setColor(Color color) {
    color_ = color;
    // Set even if the colour equals the old one; setAlpha() leaves the mark alone.
    givenColor_ = true;
}

} // namespace tess
