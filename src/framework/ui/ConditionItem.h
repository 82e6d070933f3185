#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tess {

class Text;
class Toggle;

/// One unlock condition of a catalogue item, on a node with a toggle and a child "Text". From the toggle's first
/// change on, the text has the colour `met` while it is on and `unmet` while it is off.
class ConditionItem : public Component {
public:
    static void describe(Attributes& attributes);

    void Init();

    Handle<Toggle> toggle_Condition;
    Handle<Text> txt_Condition;

private:
    Color met = kWhite;
    Color unmet{0.5F, 0.5F, 0.5F, 1};
};

} // namespace tess
