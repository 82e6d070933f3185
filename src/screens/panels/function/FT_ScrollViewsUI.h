#pragma once

#include "framework/seams/ViewRecords.h"
#include "framework/ui/UIBase.h"

namespace tess {

/// The tutorial's step that brings the fish tab.
inline constexpr int kFishTabGuideStep = 1600;

/// The function panel's tab bar. It shows the content of the tab that is on, hides the tabs that the tutorial has not
/// reached, and dots those with something to buy.
class FT_ScrollViewsUI : public UIBase {
public:
    void Init();

    /// Shows the tabs that the tutorial has introduced.
    void CheckGuideShowUI() const;
    /// Starts a tab afresh, also the one that is on. None keeps the tab; before any was chosen, it is the islands'.
    void openScroll(FunctionPanelOpenScrollType type) const;
    void RefreshLeftItemDian() const;

    Toggle& Toggle_Group() const { return toggle(FunctionPanelOpenScrollType::Group); }
    Toggle& Toggle_Fish() const { return toggle(FunctionPanelOpenScrollType::Fish); }
    Toggle& Toggle_Shop() const { return toggle(FunctionPanelOpenScrollType::Ornament); }

private:
    void onRegisterEvent() override;
    void onToggleClick(FunctionPanelOpenScrollType type, bool isOn) const;

    Toggle& toggle(FunctionPanelOpenScrollType type) const;
};

} // namespace tess
