#pragma once

#include "economy/save/records/UserTaskInfo.h"
#include "framework/ui/UIBase.h"

namespace tess {

/// A row of the task list. Its button leads to where the task is done, and once it is done claims its points.
class Task_DailyTaskItem : public UIBase {
public:
    void Init(Shared<UserTaskInfo> info);
    void Refresh();

private:
    void updateLanguage() override;
    void onGoToCLick();

    Shared<UserTaskInfo> curUserTaskInfo;
    Handle<Button> btn_GoTo;
};

} // namespace tess
