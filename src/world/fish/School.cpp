/*
 * Makes the fish of one species and runs their flocking. Each step gathers what a fish perceives
 * from the glimpses, lets the fish move, and refreshes its glimpse for those after it. Glimpses
 * and members share their indices, so both lists must grow together.
 */
#include "world/fish/School.h"

#include "economy/save/records/UserFishInfo.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "world/fish/FishModel.h"

namespace tess {
namespace {

constexpr int kSwimsAlone = 1;
/// Two fish nearer than the root of this are at one point, and have no direction to push each other in.
constexpr float kSamePoint = 1e-12F;

} // namespace

SmallFish* School::add(const Shared<UserFishInfo>& record, Vec3 spawnPoint, std::size_t leaderIndex) {
    log::info("{}", record->row().id);
    Node* body = createFishModel(record->row().id, *folder);
    if (!body)
        return nullptr;
    // The place and rotation must be set before Initialize, which reads the starting position and
    // heading from the node.
    body->setPosition(spawnPoint);
    body->setRotation(lookRotation(rng().insideUnitSphere()));
    body->setLocalScale(kSmallFishScale);

    // An index equal to the size means the new fish itself: with 10 members, index 10 makes it a
    // leader.
    const bool follows = leaderIndex < members.size() && record->row().moveTypeIndex != kSwimsAlone;
    auto& fish = body->add<SmallFish>();
    fish.Initialize(info, record, follows ? &members[leaderIndex]->node() : nullptr);
    members.emplace_back(fish);
    glimpses.push_back({fish.position, fish.forward});
    return &fish;
}

void School::swim(float deltaTime, const FishRange& range) {
    for (std::size_t i = 0; i < members.size(); ++i) {
        SmallFish& fish = *members[i];
        fish.UpdateBoid(deltaTime, perceive(i), range);
        glimpses[i] = {fish.position, fish.forward};
    }
}

BoidData School::perceive(std::size_t index) const {
    // Squared, to compare with squared distances and spare a root for each pair.
    const float perception = info->perceptionRadius * info->perceptionRadius;
    const float avoidance = info->avoidanceRadius * info->avoidanceRadius;
    const Glimpse& self = glimpses[index];
    BoidData flock;
    for (const Glimpse& other : glimpses) {
        const Vec3 offset = other.position - self.position;
        const float squared = glm::dot(offset, offset);
        if (squared >= perception || &other == &self)
            continue;
        ++flock.numFlockmates;
        flock.flockHeading += other.forward;
        flock.flockCentre += other.position;
        // Dividing by the square leaves a push of one over the distance: a mate 0.5 away pushes
        // with 2, one 2 away with 0.5.
        if (squared < avoidance && squared > kSamePoint)
            flock.avoidanceHeading -= offset / squared;
    }
    return flock;
}

} // namespace tess
