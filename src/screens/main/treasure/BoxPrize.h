#pragma once

#include <string>

namespace tess {

struct BoxRewardInfo;
struct RewardInfo;

/// What the treasure box holds: items, or now and then a rarity, which is a land or an ornament.
namespace BoxPrize {

/// Both are empty for a prize that the tables lack.
struct Look {
    std::string name;
    std::string iconPath;
};

Look lookOf(const RewardInfo& items);
Look lookOf(const BoxRewardInfo& rarity);

/// Uses the items at once, each with its toast.
void grant(const RewardInfo& items);
/// Hands the rarity to the editor, which records it when the player confirms its place.
void letPlayerPlace(const BoxRewardInfo& rarity);
/// Records the rarity at once, wherever there is room.
void placeUnasked(const BoxRewardInfo& rarity);

} // namespace BoxPrize
} // namespace tess
