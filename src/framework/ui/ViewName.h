/*
 * Gives the views and overlays compile-time names, so that callers of UIViewMgr share one
 * spelling. The text is the lookup key: it must equal the registry's letter for letter, while the
 * identifier may differ without effect. The constants view string literals, which live as long as
 * the program, so a name can be kept without copying it.
 */
#pragma once

#include <string_view>

/// The names under which UIViewConfig registers the views and overlays.
namespace tess::ViewName {

inline constexpr std::string_view LoadingPanel = "LoadingPanel";
// All these constants have the same type, so the compiler does not notice a popout's name passed
// to OpenPanel, or a name that has no row in the registry.
inline constexpr std::string_view MainScenePanel = "MainScenePanel";
inline constexpr std::string_view MS_FishRewardPopout = "MS_FishRewardPopout";
inline constexpr std::string_view MS_FishRewardBigPopout = "MS_FishRewardBigPopout";
inline constexpr std::string_view MS_TreasureBoxPopout = "MS_TreasureBoxPopout";
inline constexpr std::string_view MS_TreasureBoxRewardPopout = "MS_TreasureBoxRewardPopout";
inline constexpr std::string_view MS_GiftNovicePopout = "MS_GiftNovicePopout";
inline constexpr std::string_view MS_GiftAdvancePopout = "MS_GiftAdvancePopout";
inline constexpr std::string_view MS_ShowOrnamentEarningPopout = "MS_ShowOrnamentEarningPopout";
inline constexpr std::string_view MS_SkillPopout = "MS_SkillPopout";
inline constexpr std::string_view MS_FingerPopout = "MS_FingerPopout";
inline constexpr std::string_view FunctionPanel = "FunctionPanel";
inline constexpr std::string_view FT_SkillUpgradePopout = "FT_SkillUpgradePopout";
inline constexpr std::string_view ProsperityPanel = "ProsperityPanel";
inline constexpr std::string_view SettingPanel = "SettingPanel";
inline constexpr std::string_view CameraPanel = "CameraPanel";
inline constexpr std::string_view KnapsackPanel = "KnapsackPanel";
inline constexpr std::string_view ShopPanel = "ShopPanel";
inline constexpr std::string_view ShopRewardPopout = "ShopRewardPopout";
inline constexpr std::string_view OfflinePanel = "OfflinePanel";
inline constexpr std::string_view PicturePanel = "PicturePanel";
inline constexpr std::string_view Pic_IntroducePopout = "Pic_IntroducePopout";
inline constexpr std::string_view TaskPanel = "TaskPanel";
inline constexpr std::string_view ActivityPanel = "ActivityPanel";
inline constexpr std::string_view EditorPanel = "EditorPanel";
inline constexpr std::string_view ED_SellOranmentPopout = "ED_SellOranmentPopout";
inline constexpr std::string_view NoviceGuidePanel = "NoviceGuidePanel";
// The next three name overlays, which have openers of their own in UIViewMgr: openTipsView,
// openCheckTipsView and openRewardFlyView. Those also take what the overlay is to show.
inline constexpr std::string_view TipsView = "TipsView";
inline constexpr std::string_view CheckTipsView = "CheckTipsView";
inline constexpr std::string_view RewardFlyView = "RewardFlyView";
inline constexpr std::string_view TestPanel = "TestPanel";

} // namespace tess::ViewName
