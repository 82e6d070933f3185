#pragma once

#include "screens/panels/function/groups/Group_DropDownItemItem.h"

namespace tess {

/// A slot of an island's ornaments, which earns coins every second and waits for the land. Offered for an ad, it is
/// placed and confirmed by itself after the ad; the offer ends when the player can pay.
class Group_DropDownItemItem_Ornament : public Group_DropDownItemItem {
public:
    void Refresh() override;

private:
    Item InitItem() override;
    void onRegisterEvent() override;
    void showState() const override;
    void createPreview(bool isFree) override;
    void adsClick() override;

    void placeAfterAd();
    void confirmFreePreview() const;
    void report(std::string_view name) const;
};

} // namespace tess
