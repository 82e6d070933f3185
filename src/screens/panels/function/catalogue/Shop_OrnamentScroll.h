#pragma once

#include "screens/panels/function/catalogue/Shop_Scroll.h"

namespace tess {

enum class OrnamentType;

/// The catalogue's ornaments of one type. Only the cards in or near view follow the coins.
class Shop_OrnamentScroll : public Shop_Scroll {
public:
    void Init(OrnamentType type);
    void JumpTargetOranment(int ornamentId) const { jumpTo(ornamentId); }

private:
    void makeCards() override;
    void reOrder() override;
    void updateValueChange() const;

    OrnamentType curOrnamentType{};
};

} // namespace tess
