/*
 * Shows a value chosen from a list that is built anew for each opening. show() copies the item for
 * each option and puts a blocker behind the list; the blocker's handle doubles as the sign that
 * the list is open. Choosing a row, pressing the blocker or disabling the component all end in
 * hide(), which removes what show() made.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tess {
namespace {

constexpr int kListOrder = 30000;

void lift(Node& node, int order) {
    auto& canvas = node.getOrAdd<Canvas>();
    canvas.setOverrideSorting(true);
    canvas.setSortingOrder(order);
    node.getOrAdd<GraphicRaycaster>();
}

} // namespace

TESS_COMPONENT(Dropdown);

void Dropdown::describe(Attributes& attributes) {
    Selectable::describe(attributes);
    attributes.add("options", &Dropdown::options_);
    attributes.add("value", &Dropdown::value_);
}

void Dropdown::setValue(int value) {
    const int before = value_;
    // The comparison comes after clamping: with three options and the last one chosen, setting 7
    // gives 2 again and notifies nobody.
    setValueWithoutNotify(value);
    if (value_ != before)
        onValueChanged(value_);
}

void Dropdown::setValueWithoutNotify(int value) {
    // Without options the upper bound is -1, and the outer max makes the value 0. That index is
    // then invalid, so the label tests for an empty list first.
    value_ = std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
    if (const Node* label = node().find("Label"))
        label->require<Text>().setText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Fits the old value to the new options without a signal: 4 becomes 1 when two are left.
    setValueWithoutNotify(value_);
}

void Dropdown::onPointerClick(PointerEvent& /*event*/) {
    if (isInteractable())
        show();
}

void Dropdown::show() {
    if (isOpen())
        return;
    Node& list = node().child("List");
    Node& item = list.child("Item");
    // Keeps the template itself out of sight; each copy is turned on only after it is set up.
    item.setActive(false);
    for (int option = 0; option < std::ssize(options_); ++option)
        addRow(item, option);
    addBlocker();
    lift(list, kListOrder);
    list.setActive(true);
}

void Dropdown::addRow(const Node& item, int option) {
    Node& row = instantiate(item, item.parent());
    rows_.emplace_back(row);
    if (auto* text = row.getInChildren<Text>(Search::All))
        text->setText(options_[option]);
    auto& toggle = row.require<Toggle>();
    toggle.setIsOn(option == value_);
    // Connected after the initial state is set, so that marking the current row does not count as
    // a choice. The new state is ignored: pressing the row already chosen turns it off, and that
    // should close the list too.
    toggle.onValueChanged.connect([this, option](bool /*on*/) {
        // Closes first, so that listeners of onValueChanged find the list shut and may open it
        // again.
        hide();
        setValue(option);
    });
    row.setActive(true);
}

void Dropdown::addBlocker() {
    // Large enough to cover the screen from wherever the drop-down stands.
    constexpr float kScreens = 4;
    blocker_ = Node::create("Blocker", &node());
    blocker_->add<Button>().onClick.connect([this] { hide(); });
    blocker_->require<RectTransform>().setSizeDelta(CanvasSpace::size() * kScreens);
    // One below the list: rows get their presses, and the blocker takes those beside them.
    lift(*blocker_, kListOrder - 1);
}

void Dropdown::hide() {
    // Empties blocker_, which makes isOpen() false. If the list was not open, this adds a null
    // handle that the loop skips, so hide() may be called at any time.
    rows_.push_back(std::exchange(blocker_, nullptr));
    for (const Handle<Node>& made : rows_)
        if (made) {
            // Turned off first, so that the rows are gone from view whenever the destruction
            // itself takes place.
            made->setActive(false);
            made->destroy();
        }
    rows_.clear();
    if (Node* list = node().find("List"))
        list->setActive(false);
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    hide();
}

} // namespace tess
