#pragma once

#include "config/Record.h"
#include "framework/ui/UIBase.h"

namespace tess {

class KnapsackPanel;
struct UserKnapsackInfo;

/// One stack in the knapsack. It destroys itself when its last item has been used.
class KnapsackItem : public UIBase {
public:
    void Init(Shared<UserKnapsackInfo> info, KnapsackPanel& panel);
    void Refresh();

private:
    void updateLanguage() override;
    void onIconDown();
    void onUseBtnClick();

    Shared<UserKnapsackInfo> curUserInfo;
    Handle<KnapsackPanel> knapsackPanel;
};

} // namespace tess
