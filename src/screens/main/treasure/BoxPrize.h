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

/// Items are used, each with its toast. A rarity goes to the editor, which records it as the player's when its
/// preview is made.
void present(const RewardInfo& items);
void present(const BoxRewardInfo& rarity);

/// The same without any show, for a game that is about to be saved. A rarity is put wherever there is room; an ornament
/// that finds none stays in the box, ready again.
void grantAtOnce(const RewardInfo& items);
void grantAtOnce(const BoxRewardInfo& rarity);

} // namespace BoxPrize
} // namespace tess
