#pragma once

#include "config/BigInt.h"
#include "config/Record.h"
#include "framework/ui/ViewBase.h"

namespace tess {

struct UserOrnamentInfo;

/// Asks whether to sell the ornament that is selected in the editor, for seven tenths of its last price.
/// It is opened with that ornament's `Shared<UserOrnamentInfo>`, and releases itself on either answer.
class ED_SellOranmentPopout : public PopoutBase {
public:
    void InitView(const ViewData& data) override;

private:
    void updateLanguage() override;
    void onYesClick();

    Shared<UserOrnamentInfo> curUserOrnamentInfo;
    /// What the sale pays, fixed when the dialog opens.
    BigInt num;
};

} // namespace tess
