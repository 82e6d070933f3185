#pragma once

#include "framework/seams/ViewRecords.h"
#include "framework/ui/ViewBase.h"

#include <optional>

namespace tess {

class FingerUI;
class FT_ProsperityUI;
class FT_ScrollViewsUI;
class Function_FishUI;
class Function_GroupUI;
class Function_ShopUI;

/// The management screen: a sheet beside the tank with a tab each for the islands, the fish and the decorations, under
/// the player's counters. A tap on the tank earns as it does on the main screen. It opens with a FunctionPanelInfo, or
/// with nothing to keep its tab.
///
/// Only its close button turns the camera back and reopens the main screen. Whoever closes it by name shows the next
/// screen themselves. Either way it stays active until it has faded.
class FunctionPanel : public PanelBase {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;
    void CloseView(const ViewData& data) override;

    void openScroll(FunctionPanelOpenScrollType type) const;
    void updateAll() const;
    void onCloseBtnClick();

    Button& Btn_Clse() const;
    tess::FT_ProsperityUI& FT_ProsperityUI() const;
    tess::FT_ScrollViewsUI& FT_ScrollViewsUI() const;
    FingerUI& FT_FingerUI() const;
    tess::Function_GroupUI& Function_GroupUI() const;
    tess::Function_ShopUI& Function_ShopUI() const;
    tess::Function_FishUI& Function_FishUI() const;

    void update() override;
    bool onMessage(std::string_view name, std::string_view argument) override;

private:
    void onRegisterEvent() override;

    void updateDiamond() const;
    void updateSecondEarning() const;
    void RefreshLeftItemDian() const;
    void onGameSecondUpdateEvent() const;

    void onOrnamentJumpEvent(int ornamentId) const;
    void onLandJumpEvent(std::optional<int> landId) const;
    void onFishJumpEvent(std::optional<int> fishId) const;
};

} // namespace tess
