/*
 * Steers one fish by adding up weighted pulls from its target, its flock and its surroundings,
 * then turns the sum into velocity, heading and a new place for its node. Initialize has to come
 * before the first UpdateBoid, since it supplies the settings and the starting state. A separate
 * routine looks once a second whether a leader needs a new path point, so the target can change
 * between steps.
 */
#include "world/fish/SmallFish.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "framework/GameMgr.h"
#include "framework/utils/LayersConst.h"
#include "world/FishTankMgr.h"
#include "world/camera/CameraTarget.h"
#include "world/fish/FT_PathController.h"
#include "world/fish/FishRange.h"
#include "world/fish/SmallFishHelp.h"

namespace tess {
namespace {

/// The box around the fins is mostly water, where a tap is meant for coins.
constexpr float kBodyShare = 0.6F;
constexpr float kFarFromTarget = 15;
constexpr float kFarTargetWeight = 4;
constexpr float kCalledTargetWeight = 10;
constexpr float kReleasedTargetWeight = 3;
constexpr float kPathPointReach = 2;
/// The share of a step that is really swum, and of the way that the model turns, for each second of the step.
constexpr float kMoveRate = 7;
constexpr float kTurnRate = 4;
/// The pull of the haunt grows to its whole weight over this distance beyond the rim.
constexpr float kHauntFringe = 3;
constexpr float kHauntWeight = 2.5F;
/// A fish above or below the walls heads for a point this far ahead, so that it slants in rather than diving.
constexpr float kHomingLead = 2;
constexpr float kSteepestHoming = 0.6F;

Vec3 level(Vec3 direction) {
    return normalized(Vec3(direction.x, 0, direction.z));
}

/// The way to steer in order to come round to `wanted`. Steering straight for what lies behind would only brake.
Vec3 roundTo(Vec3 wanted, Vec3 forward) {
    // With forward along z, a wish of (4, 0, -3) lies 3 behind and 4 to the right, and becomes 5
    // to the right. The level length is kept, and something straight behind still gives a sideways
    // turn.
    const Vec3 ahead = level(forward);
    const float behind = -glm::dot(wanted, ahead);
    if (behind <= 0)
        return wanted;
    const Vec3 right = glm::cross(kUp, ahead);
    const float aside = glm::dot(wanted, right);
    return right * std::copysign(std::hypot(behind, aside), aside) + kUp * wanted.y;
}

} // namespace

void SmallFish::awake() {
    // Twice the game's setting, held between 0.1 and 1: 0.3 plays at 0.6, and 0.5 or more at full
    // speed.
    if (auto* animation = node().getInChildren<Animation>())
        animation->setSpeed(glm::clamp(GameMgr::getInst().allAnimSpeed * 2, 0.1F, 1.0F));
    if (const auto* renderer = node().getInChildren<Renderer>()) {
        Node& model = renderer->node();
        model.setLayer(LayersConst::Fish);
        auto& body = model.getOrAdd<BoxCollider>();
        body.setSize(body.size() * kBodyShare);
        auto& marker = model.add<CameraTarget>();
        marker.targetType = CameraTargetType::Fish;
        marker.distance = kFollowDistance;
    }
}

void SmallFish::Initialize(Shared<SmallFishInfo> settings, Shared<UserFishInfo> userFishInfo, Node* leader) {
    smallFishInfo = std::move(settings);
    curUserFishInfo = std::move(userFishInfo);
    // The first leader is remembered for reSetTarget; null marks a fish that leads.
    originTarget = target = leader;
    position = node().position();
    forward = node().forward();
    velocity = forward * (smallFishInfo->MinMoveSpeed + smallFishInfo->MaxMoveSpeed) / 2.0F;
}

void SmallFish::UpdateBoid(float deltaTime, const BoidData& flock, const FishRange& range) {
    if (!isStop)
        swim(deltaTime, pullOfTarget() + pullOfFlock(flock) + pullOfSurroundings(range));
}

Vec3 SmallFish::SteerTowards(Vec3 vector) const {
    // The change from the present velocity to full speed along the vector, capped. Only the
    // vector's direction counts, so callers may pass sums and offsets of any length.
    return clampMagnitude(normalized(vector) * smallFishInfo->MaxMoveSpeed - velocity, smallFishInfo->maxSteerForce);
}

Vec3 SmallFish::pullOfTarget() const {
    if (!target)
        return {};
    const Vec3 offset = target->position() - position;
    return SteerTowards(offset) *
           (glm::length(offset) > kFarFromTarget ? kFarTargetWeight : smallFishInfo->targetWeight);
}

Vec3 SmallFish::pullOfFlock(const BoidData& flock) const {
    if (flock.numFlockmates == 0)
        return {};
    // The flock data holds sums. The centre has to be divided to be a point, which the early
    // return keeps from dividing by zero; the headings need no division, as SteerTowards
    // normalises them.
    const Vec3 centre = flock.flockCentre / static_cast<float>(flock.numFlockmates);
    return SteerTowards(flock.flockHeading) * smallFishInfo->alignWeight +
           SteerTowards(centre - position) * smallFishInfo->cohesionWeight +
           SteerTowards(flock.avoidanceHeading) * smallFishInfo->seperateWeight;
}

Vec3 SmallFish::pullOfSurroundings(const FishRange& range) const {
    const Bounds& water = range.water;
    const float clearance = smallFishInfo->boundsRadius;
    // The cases are ranked: getting back between the walls comes first, then dodging an obstacle,
    // then the haunt, and only one of them pulls in a step.
    if (!Bounds{water.min + clearance, water.max - clearance}.contains(position)) {
        // Aims deeper than the edge of the test, so the fish does not hover on it: with a
        // clearance of 0.5 it heads for a point at least 1 from the wall.
        const float depth = 2 * clearance;
        const Vec3 inside = glm::clamp(position + level(forward) * kHomingLead, water.min + depth, water.max - depth);
        const Vec3 way = inside - position;
        // Limits the climb to 0.6 of the level way: 2 across allows 1.2 up or down.
        const float slope = glm::length(Vec2(way.x, way.z)) * kSteepestHoming;
        return SteerTowards(roundTo({way.x, glm::clamp(way.y, -slope, slope), way.z}, forward)) *
               smallFishInfo->avoidCollisionWeight;
    }
    if (isBlocked(forward))
        return SteerTowards(ObstacleRays()) * smallFishInfo->avoidCollisionWeight;

    const Vec3 toHaunt = range.haunt - position;
    // Measured over the ground, so height never counts as straying. At 1.5 beyond the rim the pull
    // has half its weight, 1.25.
    const float strayed = glm::length(Vec2(toHaunt.x, toHaunt.z)) - range.hauntRadius;
    return strayed > 0 ? SteerTowards(roundTo(toHaunt, forward)) * kHauntWeight * clamp01(strayed / kHauntFringe)
                       : Vec3();
}

bool SmallFish::isBlocked(Vec3 direction) const {
    const SmallFishInfo& info = *smallFishInfo;
    return physics::sphereCast({position, direction}, info.boundsRadius, info.collisionAvoidDst, info.obstacleMask)
        .has_value();
}

Vec3 SmallFish::ObstacleRays() const {
    const Quat rotation = node().rotation();
    // The first open direction wins, so the order of the list is the order of preference. The
    // directions turn with the model; if all are blocked, the fish keeps its heading.
    for (const Vec3& local : SmallFishHelp::directions())
        if (const Vec3 direction = rotation * local; !isBlocked(direction))
            return direction;
    return forward;
}

void SmallFish::swim(float deltaTime, Vec3 acceleration) {
    velocity += acceleration * deltaTime;
    // A velocity of zero has no direction, so the old heading stays and the fish goes on at its
    // least speed.
    if (const Vec3 direction = normalized(velocity); direction != Vec3())
        forward = direction;
    velocity = forward * glm::clamp(glm::length(velocity), smallFishInfo->MinMoveSpeed, smallFishInfo->MaxMoveSpeed);

    Node& body = node();
    // Starts from the node's own position, so a move made from outside is kept. At 60 frames a
    // second the factor is about 0.12, so the fish covers far less ground than its velocity
    // suggests.
    position = body.position() + velocity * deltaTime * clamp01(kMoveRate * deltaTime);
    // The model turns only part of the way to the heading in each step, which smooths sudden
    // changes of course.
    body.setRotation(lookRotation(lerp(body.forward(), forward, clamp01(kTurnRate * deltaTime))));
    body.setPosition(position);
}

void SmallFish::setTarget(Node* newTarget) {
    target = newTarget;
    // The school hands the same settings to all its fish, so this weight holds for each of them,
    // not just for this one.
    smallFishInfo->targetWeight = kCalledTargetWeight;
}

void SmallFish::reSetTarget() {
    target = originTarget;
    smallFishInfo->targetWeight = kReleasedTargetWeight;
}

void SmallFish::setHeadTarget(Node* newTarget) {
    // Followers keep their leader; only a fish that began without one is sent to path points.
    if (!originTarget)
        target = newTarget;
}

Routine SmallFish::delaySetTarget() {
    for (;;) {
        // A leader starts without a target, so the first pass gives it one; later it gets another
        // on coming within 2 of it. A follower that has its leader is left alone. Without path
        // points the target stays null and the next pass tries again.
        if (!target || (isHead && glm::distance(position, target->position()) < kPathPointReach)) {
            if (const FT_PathItem* point =
                    FishTankMgr::getInst().PathController().getRandomPathItem(target.get(), node()))
                setHeadTarget(&point->node());
            isHead = true;
        }
        co_await seconds(1);
    }
}

} // namespace tess
