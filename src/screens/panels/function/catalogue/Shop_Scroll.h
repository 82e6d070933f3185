#pragma once

#include "screens/panels/function/catalogue/FunctionList.h"

namespace tess {

/// A list of the decoration catalogue, which the player can sort. Cards that tie stand in the catalogue's own order.
class Shop_Scroll : public FunctionList {
public:
    void onDefault();
    // Upgrade is ascending, and Down descending.
    void onProsperityUpgrade();
    void onProsperityDown();
    void onNumberUpgrade();
    void onNumberDown();
    void onSizeUpgrade();
    void onSizeDown();
    /// What can be bought now comes first.
    void onAvailable();

protected:
    /// Puts the cards on screen in the order of the list.
    virtual void reOrder();

private:
    void sortBy(int (*keyOf)(const FunctionItemBase&));
};

} // namespace tess
