/*
 * Flips toggles and keeps a group to one that is on. Clicks and code both end in set, which
 * changes the state, claims the group, shows the result and notifies, in that order. The group
 * holds just a handle to the latest claimant and checks it on reading.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Attributes.h"

namespace tess {

TESS_COMPONENT(Toggle);
TESS_COMPONENT(ToggleGroup);

void ToggleGroup::describe(Attributes& attributes) {
    Widget::describe(attributes);
    attributes.add("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

Toggle* ToggleGroup::activeToggle() const {
    // The handle may be out of date, as nothing clears it when a toggle goes off or changes group.
    // These tests make it count as none.
    return active_ && active_->isOn() && active_->group() == this ? active_.get() : nullptr;
}

void ToggleGroup::setAllTogglesOff() {
    if (Toggle* active = activeToggle())
        active->setIsOn(false);
}

void Toggle::describe(Attributes& attributes) {
    Selectable::describe(attributes);
    attributes.add("on", &Toggle::isOn_);
    attributes.add("group", &Toggle::group_);
    attributes.add("check", &Toggle::shownOn_);
    attributes.add("uncheck", &Toggle::shownOff_);
}

void Toggle::onAttributesChanged() {
    showState();
    // A toggle that is on from the start counts even if it never wakes.
    if (ToggleGroup* own = group(); own && isOn_ && !own->activeToggle())
        own->active_ = this;
}

ToggleGroup* Toggle::group() const {
    // A named group wins. Otherwise only the direct parent is looked at, not nodes further up.
    return group_ || !node().parent() ? group_.get() : node().parent()->get<ToggleGroup>();
}

void Toggle::setGroup(ToggleGroup* group) {
    group_ = group;
    claimGroup(true);
}

void Toggle::onPointerClick(PointerEvent& /*event*/) {
    const ToggleGroup* own = group();
    // In a group that forbids switching off, a click on the toggle that is on does nothing.
    if (isInteractable() && (!isOn_ || !own || own->allowSwitchOff_))
        setIsOn(!isOn_);
}

void Toggle::set(bool on, bool notify) {
    if (on == isOn_)
        return;
    isOn_ = on;
    claimGroup(notify);
    showState();
    // A listener of the toggle that went off may have changed this one again, and then that was the last word.
    if (notify && isOn_ == on)
        onValueChanged(on);
}

void Toggle::claimGroup(bool notify) {
    ToggleGroup* own = isOn_ ? group() : nullptr;
    if (!own)
        return;
    Toggle* previous = own->activeToggle();
    // Claimed before the previous toggle goes off, so its listeners already find this one active.
    // The previous one's own claim then stops at once, because it is off.
    own->active_ = this;
    if (previous && previous != this)
        previous->set(false, notify);
}

void Toggle::showState() {
    if (shownOn_)
        shownOn_->setActive(isOn_);
    if (shownOff_)
        shownOff_->setActive(!isOn_);
}

} // namespace tess
