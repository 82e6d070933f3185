/*
 * Ties a text's colour to a toggle, with both colours open to the template as attributes.
 */
#include "framework/ui/ConditionItem.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tess {

TESS_COMPONENT(ConditionItem);

void ConditionItem::describe(Attributes& attributes) {
    attributes.add("met", &ConditionItem::met);
    attributes.add("unmet", &ConditionItem::unmet);
}

void ConditionItem::Init() {
    toggle_Condition = node().require<Toggle>();
    txt_Condition = node().child<Text>("Text");
    // Connecting does not colour the text, so it keeps its own colour until the first change.
    toggle_Condition->onValueChanged.connect(*this, [this](bool isOn) { txt_Condition->setColor(isOn ? met : unmet); });
}

} // namespace tess
