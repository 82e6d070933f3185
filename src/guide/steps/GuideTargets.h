#pragma once

#include "engine/scene/Node.h"

#include <vector>

/// The widgets that the tutorial points at. Each lookup gives nothing while its screen is closed.
namespace tess::GuideTargets {

using Nodes = std::vector<Node*>;

// The main screen.
Node* coinCounter();
Node* waterLevelButton();
Node* waterRewardButton();
Node* islandsButton();
Node* catalogueButton();
Node* skillsButton();

// The function panel.
Node* prosperityWidget();
Nodes firstIsland();
Nodes laterIslands();
Node* dropDownButton();
Node* firstSlotBuyButton();
Nodes islandYield();
Node* islandLevelButton();
Node* fishTab();
Node* firstFishBuyButton();
Nodes catalogue();
Node* firstOrnamentPageTab();
Nodes firstOrnamentYield();

// The editor.
Node* confirmButton();
Node* cameraResetButton();
Nodes cameraButtons();
Node* editorTips();
Node* sellButton();

// The first skill, and its upgrade.
Node* skillUnlockButton();
Node* skillLevelButton();
Node* skillUseButton();
Nodes nextSkillLevel();
/// Also makes that upgrade free.
Node* freeUpgradeButton();

// What steps do to the function panel.
void dropFirstIslandDown();
void scrollIslandsToTop();
void openCatalogueTab();

} // namespace tess::GuideTargets
