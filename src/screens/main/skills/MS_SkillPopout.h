#pragma once

#include "framework/ui/RowList.h"
#include "framework/ui/ViewBase.h"
#include "screens/main/skills/MS_SkillPopoutItem.h"

namespace tess {

/// Lists the three skills, above the ad that makes them all ready again.
class MS_SkillPopout : public PopoutBase {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;
    void CloseView(const ViewData& data) override;

    /// In the order of the player's skills.
    const RowList<MS_SkillPopoutItem>& ItemLst() const { return itemLst; }

private:
    void onRegisterEvent() override;
    void Refresh();
    void onAdsClick();
    void showRecharged();

    RowList<MS_SkillPopoutItem> itemLst;
    Handle<Button> btn_Ads;
    Handle<Text> txt_AdsCD;
    Handle<Image> img_AdsCDForward;
};

} // namespace tess
