#pragma once

#include "screens/panels/function/catalogue/Shop_Scroll.h"

namespace tess {

/// The lands of the catalogue. Those of the islands and the treasure box have no card.
class Shop_LandScroll : public Shop_Scroll {
public:
    void Init() { CheckInit(); }
    void JumpTargetLand(int landId) const { jumpTo(landId); }

private:
    void makeCards() override;
};

} // namespace tess
