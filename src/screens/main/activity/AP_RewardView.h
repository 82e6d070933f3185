#pragma once

#include "framework/ui/UIBase.h"

namespace tess {

/// The card that ends a feeding, and leads back to the main screen.
class AP_RewardView : public UIBase {
public:
    /// What a feeding pays after that many earlier ones.
    static int diamondsAfter(int feedings);

    void Init();
    /// Pays this feeding's diamonds, and writes them on the card.
    void Refresh();

private:
    static void onTakeClick();
};

} // namespace tess
