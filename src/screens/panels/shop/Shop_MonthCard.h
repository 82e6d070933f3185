#pragma once

#include "framework/ui/UIBase.h"

namespace tess {

/// The month card's page. Its one button starts the card, then hands out the card's reward, and from then on renews it.
class Shop_MonthCard : public UIBase {
public:
    void awake() override;
    void onEnable() override;

    void Refresh();
    void onBuyClick();

private:
    void updateLanguage() override;
};

} // namespace tess
