/*
 * Registers the cell as a component and lets a template give its ground colour, which a copied
 * cell keeps.
 */
#include "world/placement/OrnamentPosItem.h"

#include "engine/scene/Attributes.h"

namespace tess {

TESS_COMPONENT(OrnamentPosItem);

void OrnamentPosItem::describe(Attributes& attributes) {
    attributes.shorthand<OrnamentPosItem>(
        "ground", [](OrnamentPosItem& cell, std::string_view text) { cell.ground = parsed<Color>(text); });
    attributes.copied(&OrnamentPosItem::ground);
}

} // namespace tess
