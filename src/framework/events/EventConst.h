/*
 * Defines the events as objects whose addresses serve as keys on the bus. Being inline, each has
 * one address in the whole program; as plain constants they would be separate objects in each
 * source file, and a listener added in one file would miss an event raised in another. The
 * template argument fixes what a raise must pass, and the compiler checks raisers and listeners
 * against it. The order of the definitions has no effect.
 */
#pragma once

#include "framework/events/Event.h"

#include <memory>
#include <optional>

namespace tess {

// Declarations are enough here, because an Event stores no argument and uses the type just as a
// template parameter. This keeps the header light for the many files that would include it.
class Node;
struct ShowTipsInfo;
struct UserBuffInfo;
// Declared without an underlying type, these enums are int, and their full definitions must agree
// with that.
enum class EditorPanelState;
enum class SkillType;

/// Every event of the game. See EventManager.
namespace EventConst {

/// The one-second tick.
inline constexpr Event<> onGameFixedSecondUpdateEvent{"onGameFixedSecondUpdateEvent"};
// An event without an argument says that something changed, not what it is now, so a listener has
// to read the new value from wherever it is kept.
inline constexpr Event<> onUserEarningChangeEvent{"onUserEarningChangeEvent"};
inline constexpr Event<> onUserDiamondChangeEvent{"onUserDiamondChangeEvent"};
inline constexpr Event<> onScendEarningUpdateEvent{"onScendEarningUpdateEvent"};
inline constexpr Event<> onClickEarningUpdateEvent{"onClickEarningUpdateEvent"};
inline constexpr Event<> onProsperityUpdateEvent{"onProsperityUpdateEvent"};
inline constexpr Event<> onProsperityEntityUpdateEvent{"onProsperityEntityUpdateEvent"};
inline constexpr Event<> onWaterLevelChangeEvent{"onWaterLevelChangeEvent"};
inline constexpr Event<> onFishChangeEvent{"onFishChangeEvent"};
// A listener may take the SkillType or nothing at all; the bus accepts both forms for an event
// with an argument.
inline constexpr Event<SkillType> onSkillReleaseEvent{"onSkillReleaseEvent"};
inline constexpr Event<SkillType> onSKillEndEvent{"onSkillEndEvent"};
inline constexpr Event<> onSkillUpgradeEvemt{"onSkillUpgradeEvemt"};
/// Whether the main screen is open.
inline constexpr Event<bool> onSkillEntityActiveEvent{"onSkillEntityActiveEvent"};
inline constexpr Event<> onKnapsackAddEvent{"onKnapsackAddEvent"};
inline constexpr Event<> onKnapsackUseEvent{"onKnapsackUseEvent"};
inline constexpr Event<> onBuffChangeEvent{"onBuffChangeEvent"};
// The bus passes the address of the raiser's argument, which is good just for the length of the
// raise. A listener that wants to keep the buff copies the shared pointer and so shares its
// ownership.
inline constexpr Event<std::shared_ptr<UserBuffInfo>> onBuffAddEvent{"onBuffAddEvent"};
/// Carries the buff's id.
inline constexpr Event<int> onBuffRemoveEvent{"onBuffRemoveEvent"};
inline constexpr Event<> onOrnamentGroupUpgradeEvent{"onOrnamentGroupUpgradeEvent"};
inline constexpr Event<bool> onMainScenePanelTestClick{"onMainScenePanelTestClick"};
inline constexpr Event<> onMainScenePanelFollowTargetEvent{"onMainScenePanelFollowTargetEvent"};
inline constexpr Event<bool> onMainScenePanelActiveClickEarningEvent{"onMainScenePanelActiveClickEarningEvent"};
/// Carries the group of controls to reveal: 1, 2, 3, 5, 6 or 7.
inline constexpr Event<int> onMainScenePanelGuideShowUIEvent{"onMainScenePanelGuideShowUIEvent"};
inline constexpr Event<bool> onMainScenePanelEarningUpdateActiveEvent{"onMainScenePanelEarningUpdateActiveEvent"};
inline constexpr Event<> onMainScenePanelEarningRefreshEvent{"onMainScenePanelEarningRefreshEvent"};
inline constexpr Event<> onMainSceneFingerEvent{"onMainSceneFingerEvent"};
inline constexpr Event<bool> onMS_GuideActiveUIEvent{"onMS_GuideActiveUIEvent"};
inline constexpr Event<> onProsperityRefreshAllItemEvent{"onProsperityRefreshAllItemEvent"};
inline constexpr Event<> onTaskChnageEvent{"onTaskChnageEvent"};
/// Carries a row of the ornament catalogue.
inline constexpr Event<Node*> onFunctionOrnamentSelectEvent{"onFunctionOrnamentSelectEvent"};
inline constexpr Event<> onFunctionLeftItemDianRefresh{"onFunctionLeftItemDianRefresh"};
inline constexpr Event<bool> onFunctionEarningUpdateActiveEvent{"onFunctionEarningUpdateActiveEvent"};
/// Carries the upgraded skill's id.
inline constexpr Event<int> onFT_SkillUpdateFxEvent{"onFT_SkillUpdateFxEvent"};
/// Carries the group row's drop-down.
inline constexpr Event<Node*> onFT_GroupUIDropDownEvent{"onFT_GroupUIDropDownEvent"};
inline constexpr Event<int> onFT_ScrollViewGuideShowUIEvent{"onFT_ScrollViewGuideShowUIEvent"};
/// These three carry the id to scroll to.
inline constexpr Event<int> onFunctionOrnamentJumpEvent{"onFunctionOrnamentJumpEvent"};
// Unlike the ornament jump, this one and the next can carry no id, so a listener must test the
// optional before using it. A raiser may pass a plain int such as 5, which converts, or
// std::nullopt.
inline constexpr Event<std::optional<int>> onFunctionLandJumpEvent{"onFunctionLandJumpEvent"};
inline constexpr Event<std::optional<int>> onFunctionFishJumpEvent{"onFunctionFishJumpEvent"};
// Whoever raises this or listens with the argument needs the full definition of ShowTipsInfo,
// which is just declared above.
inline constexpr Event<ShowTipsInfo> onShopPanelShowTipsEvent{"onShopPanelShowTipsEvent"};
// The quoted text differs from the identifier. Delivery goes by address, so the text plays no part
// in it.
inline constexpr Event<> onSelfDiamondUpdateEvent{"onShopDiamondUpdateEvent"};
inline constexpr Event<EditorPanelState> onEditorPanelSetEditorIndexEvent{"onEditorPanelSetEditorIndexEvent"};
inline constexpr Event<bool> onEditorPanelActiveMaskEvent{"onEditorPanelActiveMaskEvent"};
inline constexpr Event<> onPicturePanelOPenRefreshEvent{"onPicturePanelOPenRefreshEvent"};

/// The language was chosen or changed. See LanguageMgr.
inline constexpr Event<> languageEvent{"languageEvent"};

} // namespace EventConst
} // namespace tess
