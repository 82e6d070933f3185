#pragma once

#include "config/Record.h"
#include "engine/scene/Node.h"
#include "world/fish/SmallFishInfo.h"

namespace tess {

struct FishRange;
struct UserFishInfo;

/// What a fish perceives of its school in one frame: sums over its flockmates.
struct BoidData {
    Vec3 flockHeading{0};
    Vec3 flockCentre{0};
    Vec3 avoidanceHeading{0};
    int numFlockmates = 0;
};

/// One fish of a school. It aligns with its flockmates, closes in on them and keeps clear of them, is drawn to its
/// target, and turns away from obstacles. It has no update of its own: its school steps it.
class SmallFish : public Component {
public:
    static constexpr float kFollowDistance = 4;

    /// `leader` is what it swims after: none for a leader and for a fish that swims alone.
    void Initialize(Shared<SmallFishInfo> settings, Shared<UserFishInfo> userFishInfo, Node* leader);
    void UpdateBoid(float deltaTime, const BoidData& flock, const FishRange& range);

    /// These two also change how strongly the whole species is drawn to its targets.
    void setTarget(Node* newTarget);
    void reSetTarget();
    Handle<Node> Target() const { return target; }

    /// Sends a fish without a leader from path point to path point, for as long as it lives.
    Routine delaySetTarget();
    /// Ignored by a fish that has a leader.
    void setHeadTarget(Node* newTarget);

    /// A stopped fish stays where it is, or where it is put.
    bool IsStop() const { return isStop; }
    void setIsStop(bool stop) { isStop = stop; }

    const Shared<UserFishInfo>& CurUserFishInfo() const { return curUserFishInfo; }

    /// Makes the model a thing that can be tapped and followed.
    void awake() override;

    /// As of its last step. `forward` is the way it moves, which its model turns to more slowly.
    Vec3 position{0};
    Vec3 forward{0, 0, 1};
    Vec3 velocity{0};

private:
    Vec3 SteerTowards(Vec3 vector) const;
    Vec3 pullOfTarget() const;
    Vec3 pullOfFlock(const BoidData& flock) const;
    Vec3 pullOfSurroundings(const FishRange& range) const;
    bool isBlocked(Vec3 direction) const;
    Vec3 ObstacleRays() const;
    void swim(float deltaTime, Vec3 acceleration);

    Shared<SmallFishInfo> smallFishInfo;
    Shared<UserFishInfo> curUserFishInfo;
    Handle<Node> target;
    Handle<Node> originTarget;
    bool isStop = false;
    bool isHead = false;
};

} // namespace tess
