#pragma once

#include "config/Record.h"
#include "config/rows/GuideInfo.h"

#include <vector>

/// Reads and mends the saved progress through the tutorial, whatever the screens show.
///
/// A *chain* is the main tutorial, or the steps about one feature. A *lesson* is a stretch of a chain whose steps build
/// on each other, so that when one of them cannot be done, neither can the rest.
namespace tess::GuideProgress {

bool isComplete(int id);

/// The save's own copy of a row, or the table's for a step that the save is too old to know. Null for a completed step.
Shared<GuideInfo> rowToOpen(int id);

/// Stores a step as the current one of the main chain, or of the feature chains.
void setCurrent(int id);
void complete(int id);
/// Completes a step and the rest of its lesson.
void abandonLesson(int id);

/// The first step of the main chain that is still to do, or 0.
int nextMainStep();

/// Raising the water level opens the reward icon's step, and after it the skills chain. At the top level there is no
/// raise left, so this gives the first of the two still to do, or 0 while a raise can still open it.
int stepNoUpgradeCanOpen();

/// For the start of the game: completes what will never be shown now, and gives the steps at which feature chains
/// broke off.
std::vector<int> mend();

} // namespace tess::GuideProgress
