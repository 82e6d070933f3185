/*
 * Makes a row from the item template for an entry, and wires its buy button to run the purchase
 * and then Refresh. That rewrites the whole list from the kept functions, so a change to other
 * rows shows as well.
 */
#include "devtools/panel/Tp_List.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowList.h"

namespace tess {
namespace {

void show(const Node& row, const Tp_List::Texts& texts) {
    row.child<Text>("Text").setText(texts.name);
    row.child<Text>("Text (3)").setText(texts.price);
    row.child<Text>("Text (4)").setText(texts.value);
    row.child<Text>("Text (1)").setText(texts.count);
}

} // namespace

TESS_COMPONENT(Tp_List);

void Tp_List::add(Entry entry) {
    Node& row = shownCopyOf(child("Viewport/Content/Item"));
    row.child<Button>("Button").onClick.connect([this, buy = entry.buy] {
        buy();
        Refresh();
    });
    if (entry.openDetail)
        row.child<Button>("Btn_Detail").onClick.connect(entry.openDetail);
    // The texts have to be called here, before the next line moves the function into rows.
    show(row, entry.texts());
    rows.emplace_back(row, std::move(entry.texts));
}

void Tp_List::Refresh() const {
    for (const auto& [row, texts] : rows)
        show(*row, texts());
}

} // namespace tess
