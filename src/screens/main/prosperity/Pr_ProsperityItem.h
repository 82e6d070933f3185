#pragma once

#include "config/Record.h"
#include "framework/ui/UIBase.h"

namespace tess {

class ProsperityPanel;
struct UserProsperityInfo;

/// One stage on the prosperity track. Its reward can be claimed once it is reached and all before it are claimed.
class Pr_ProsperityItem : public UIBase {
public:
    void Init(Shared<UserProsperityInfo> info, ProsperityPanel& panel);
    /// For the chest at the end of the track, which has only a threshold and a button.
    void InitLast(Shared<UserProsperityInfo> info);

    void Refresh();

private:
    enum class State { Claimable, Taken, NotYet };

    State state() const;
    void onGetRewardClick();

    Shared<UserProsperityInfo> curUserProsperityInfo;
    Handle<Button> btn_GetReward;
    /// The frame of the reward. The last stage has none.
    Handle<Node> tr_icon;
};

} // namespace tess
