#pragma once

#include "config/Record.h"
#include "framework/ui/ViewBase.h"

namespace tess {

struct UserTreasureBoxInfo;

/// Offers the treasure box to a player who has none. Its open data is a Shared<UserTreasureBoxInfo>.
class MS_TreasureBoxPopout : public PopoutBase {
public:
    void InitView(const ViewData& data) override;

private:
    void accept();

    Shared<UserTreasureBoxInfo> userTreasureBoxInfo;
};

} // namespace tess
