#pragma once

#include "framework/ui/RowList.h"
#include "framework/ui/UIBase.h"

namespace tess {

struct UserBuffInfo;

/// One running buff: its icon, its countdown, and a shade that grows as it runs out.
class MS_BuffUIItem : public UIBase {
public:
    void Refresh(const UserBuffInfo& info) const;
};

/// The buff bar: a row for each running buff, in the order in which they were granted.
class MS_BuffUI : public UIBase {
public:
    void Init();

private:
    void onRegisterEvent() override;
    void onUpdateBuffEvent();

    RowList<MS_BuffUIItem> itemLst;
};

} // namespace tess
