/*
 * Holds the fixed table that tells UIViewMgr which template to load for a name and which layer to
 * put it on. A name is looked up with find, the row's getResPath gives the template and layerName
 * gives the node to hang it under. A name without a row cannot be opened.
 */
#include "framework/ui/UIViewConfig.h"

#include "framework/ui/ViewName.h"

#include <algorithm>

namespace tess {
namespace {

using enum UILayerType;

// The order of the rows counts: UIViewMgr walks the table to release views and to list the shown
// ones. Names should stay unique, since find stops at the first match. The layer given here
// decides where a view goes, whichever method opens it.
constexpr UIRegisterData kRegistry[] = {
    {ViewName::LoadingPanel, "Loading/", UILT_Loading},
    {ViewName::MainScenePanel, "MainScene/", UILT_Panel},
    {ViewName::MS_FishRewardPopout, "MainScene/", UILT_Popout},
    {ViewName::MS_FishRewardBigPopout, "MainScene/", UILT_Popout},
    {ViewName::MS_TreasureBoxPopout, "MainScene/", UILT_Popout},
    {ViewName::MS_TreasureBoxRewardPopout, "MainScene/", UILT_Popout},
    {ViewName::MS_GiftNovicePopout, "MainScene/", UILT_Popout},
    {ViewName::MS_GiftAdvancePopout, "MainScene/", UILT_Popout},
    {ViewName::MS_ShowOrnamentEarningPopout, "MainScene/", UILT_Popout},
    {ViewName::MS_SkillPopout, "MainScene/", UILT_Popout},
    {ViewName::MS_FingerPopout, "MainScene/", UILT_Popout},
    {ViewName::FunctionPanel, "Function/", UILT_Panel},
    {ViewName::FT_SkillUpgradePopout, "Function/", UILT_Popout},
    {ViewName::ProsperityPanel, "Prosperity/", UILT_Panel},
    {ViewName::SettingPanel, "Setting/", UILT_Panel},
    {ViewName::CameraPanel, "Camera/", UILT_Panel},
    {ViewName::KnapsackPanel, "Knapsack/", UILT_Panel},
    {ViewName::ShopPanel, "Shop/", UILT_Panel},
    {ViewName::ShopRewardPopout, "Shop/", UILT_Popout},
    {ViewName::OfflinePanel, "Offline/", UILT_Panel},
    {ViewName::PicturePanel, "Picture/", UILT_Panel},
    {ViewName::Pic_IntroducePopout, "Picture/", UILT_Popout},
    {ViewName::TaskPanel, "Task/", UILT_Panel},
    {ViewName::ActivityPanel, "Activity/", UILT_Panel},
    {ViewName::EditorPanel, "Editor/", UILT_Panel},
    {ViewName::ED_SellOranmentPopout, "Editor/", UILT_Popout},
    {ViewName::NoviceGuidePanel, "NoviceGuide/", UILT_GuideView},
    {ViewName::TipsView, "Other/", UILT_Popout},
    {ViewName::CheckTipsView, "Other/", UILT_Popout},
    {ViewName::RewardFlyView, "Other/", UILT_Popout},
    {ViewName::TestPanel, "Test/", UILT_Panel},
};

} // namespace

// The texts must match the names of the nodes under the UI root exactly, because getUILayerTr
// searches by them. A new layer needs a case here as well as its node.
std::string_view layerName(UILayerType layer) {
    switch (layer) {
    case UILT_Default: return "UILT_Default";
    case UILT_Background: return "UILT_Background";
    case UILT_Panel: return "UILT_Panel";
    case UILT_View: return "UILT_View";
    case UILT_Popout: return "UILT_Popout";
    case UILT_GuideView: return "UILT_GuideView";
    case UILT_Mask: return "UILT_Mask";
    case UILT_Loading: return "UILT_Loading";
    }
    return {};
}

std::string UIRegisterData::getResPath() const {
    // Joins the two parts with nothing between them, which is why uiPath must bring its own slash.
    return std::string(uiPath).append(uiName);
}

std::span<const UIRegisterData> UIViewConfig::uIRegisterDataLst() {
    return kRegistry;
}

const UIRegisterData* UIViewConfig::find(std::string_view uiName) {
    // Compares whole names against each row's uiName in turn. The pointer leads into the constant
    // table, so it stays valid for the life of the program.
    const auto* row = std::ranges::find(kRegistry, uiName, &UIRegisterData::uiName);
    return row != std::end(kRegistry) ? row : nullptr;
}

} // namespace tess
