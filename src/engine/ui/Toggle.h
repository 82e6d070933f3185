#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace tess {

class Toggle;

/// Keeps at most one of its toggles on: those that name it, and those on its node's children that name no other.
/// The player cannot switch the last one off unless that is allowed; code always can.
class ToggleGroup : public Widget {
public:
    static void describe(Attributes& attributes);

    /// The one that is on, or null.
    Toggle* activeToggle() const;
    void setAllTogglesOff();

private:
    friend class Toggle;

    Handle<Toggle> active_;
    bool allowSwitchOff_ = false;
};

/// On or off, flipped by a click. It shows one node while on and another while off, where the template names them.
class Toggle : public Selectable, public ClickHandler {
public:
    static void describe(Attributes& attributes);

    /// On a change only, also one made by code. In a group, the toggle that goes off is heard first.
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);

    void onPointerClick(PointerEvent& event) override;
    void onEnable() override { claimGroup(true); }
    void onAttributesChanged() override;

private:
    void set(bool on, bool notify);
    void claimGroup(bool notify);
    void showState();

    Handle<ToggleGroup> group_;
    Handle<Node> shownOn_;
    Handle<Node> shownOff_;
    bool isOn_ = false;
};

} // namespace tess
