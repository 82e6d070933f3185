#pragma once

#include "framework/ui/RowList.h"
#include "framework/ui/ViewBase.h"
#include "screens/main/knapsack/KnapsackItem.h"

namespace tess {

/// The player's items. It slides in over the tank in place of the main screen, and brings that back as it leaves.
class KnapsackPanel : public PanelBase {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;
    void RefreshView() override;

    /// Describes an item in a bubble beside its row, until a later touch ends.
    void ShowItemDes(const KnapsackItem& row, const UserKnapsackInfo& info);

private:
    void slide(Vec2 from, Vec2 to, Ease ease, float endAlpha);
    Routine leave();
    void onBackClick();

    RowList<KnapsackItem> curKnapsackItemLst;
    TaskId leaving{};
};

} // namespace tess
