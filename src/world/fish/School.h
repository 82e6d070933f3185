#pragma once

#include "world/fish/SmallFish.h"

#include <span>
#include <vector>

namespace tess {

/// The small fish of one species, in the order they were made. They see only each other. A school never shrinks.
class School {
public:
    School() = default;
    /// The fish hang under `folder`, which owns them.
    School(Node& folder, Shared<SmallFishInfo> info) : folder(folder), info(std::move(info)) {}

    /// Makes a fish that follows the one at `leaderIndex`, unless it is that one or its species swims alone.
    /// Null when the species has no template.
    SmallFish* add(const Shared<UserFishInfo>& record, Vec3 spawnPoint, std::size_t leaderIndex);

    /// Steps each fish in turn, so that the later ones see the earlier already moved. Allocates nothing.
    void swim(float deltaTime, const FishRange& range);

    std::span<const Handle<SmallFish>> fish() const { return members; }

private:
    /// A copy of what flockmates see of a fish, side by side in memory for the search among all pairs.
    struct Glimpse {
        Vec3 position;
        Vec3 forward;
    };

    BoidData perceive(std::size_t index) const;

    Handle<Node> folder;
    Shared<SmallFishInfo> info;
    std::vector<Handle<SmallFish>> members;
    std::vector<Glimpse> glimpses;
};

} // namespace tess
