#pragma once

#include "config/BigInt.h"
#include "framework/seams/ViewRecords.h"
#include "framework/ui/ViewBase.h"

namespace tess {

/// A card that slides in beside a newly placed ornament, with the earning per second and how much that has grown since
/// the last such card. It cannot be dismissed: it fades by itself, runs its opener's action, and closes.
class MS_ShowOrnamentEarningPopout : public PopoutBase {
public:
    void OpenView(const ViewData& data) override;

    /// The coins a second of the island's slot that was last chosen for buying.
    static BigInt getPackOrnamentEarning();

private:
    void showEarnings(const UserOrnamentInfo& ornament) const;
    Routine present(std::function<void()> callBack);
};

} // namespace tess
