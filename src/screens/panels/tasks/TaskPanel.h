#pragma once

#include "framework/ui/RowList.h"
#include "framework/ui/ViewBase.h"
#include "screens/panels/tasks/Task_DailyTaskItem.h"
#include "screens/panels/tasks/Task_RewardItem.h"

namespace tess {

/// The day's tasks, and the chests that their points open today and this week. It stands over the main screen, on the
/// blurred backdrop. Its rows are built once and show the saved records themselves.
class TaskPanel : public PanelBase {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;
    void CloseView(const ViewData& data) override;

    void Refresh();

private:
    void onRegisterEvent() override;
    void onCloseClick();

    RowList<Task_RewardItem> curDailyRewardItemLst;
    RowList<Task_RewardItem> curWeekRewardItemLst;
    RowList<Task_DailyTaskItem> curDailyTaskItemLst;
};

} // namespace tess
