#pragma once

#include "economy/save/records/UserFishInfo.h"
#include "economy/save/records/UserLandInfo.h"
#include "economy/save/records/UserOrnamentInfo.h"

// Whether a catalogue row can be bought. These are the rows' own operations, kept here because they ask the
// controllers. Each notes what it found in the run-time fields of its argument (`lock_...`, the price), which the
// screens show.
//
// Condition1 asks for ornaments, Condition2 for fish, Condition3 for lands; one that the row does not set is met.
// CanBuy2 is all of them; CanBuy also wants the coins. updateState sets `showDianFlag` when a row turns buyable.
namespace tess {

bool Condition1(FishInfo& row);
bool Condition2(FishInfo& row);
bool CanBuy2(FishInfo& row);
bool CanBuy(FishInfo& row);
void updateState(FishInfo& row);

bool Condition1(OrnamentInfo& row);
bool Condition2(OrnamentInfo& row);
bool Condition3(OrnamentInfo& row);
bool CanBuy2(OrnamentInfo& row);
bool CanBuy(OrnamentInfo& row);
void updateState(OrnamentInfo& row);

bool CanBuy(LandInfo& row);
void updateState(LandInfo& row);

// The same for another of the kind of an owned record.
bool Condition1(UserFishInfo& fish);
bool Condition2(UserFishInfo& fish);
bool CanBuy2(UserFishInfo& fish);
bool CanBuy(UserFishInfo& fish);

bool Condition1(UserOrnamentInfo& ornament);
bool Condition2(UserOrnamentInfo& ornament);
bool Condition3(UserOrnamentInfo& ornament);
bool CanBuy(UserOrnamentInfo& ornament);

bool CanBuy(UserLandInfo& land);

} // namespace tess
