/*
 * Makes tweens and sequences and hands them to the TweenSystem, which owns them; callers get a
 * reference to tune. Nearly every tween here is a function of the eased share, wrapped by over.
 * The pose tweens pair a getter with a setter and read their start value on the first call, not
 * when they are made. A tween in a sequence therefore starts from where the earlier ones left the
 * node.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/TweenSystem.h"

#include <algorithm>

namespace tess::tweens {
namespace {

class ValueTween : public Tween {
public:
    ValueTween(Object& target, float seconds, std::function<void(float)> show)
        : Tween(target, seconds), show_(std::move(show)) {}

private:
    // For a tween with a length, the time -1 of a rewind becomes the share 0, which writes the
    // start value back.
    void show(float time) override { show_(easedShare(time)); }

    std::function<void(float)> show_;
};

/// One part of a node's pose, as its getter and setter.
template <class Value>
struct Pose {
    Value (Transform::*get)() const;
    void (Transform::*set)(Value);
};

constexpr Pose<Vec3> kPosition{&Transform::position, &Transform::setPosition};
constexpr Pose<Vec3> kLocalPosition{&Transform::localPosition, &Transform::setLocalPosition};
constexpr Pose<Vec3> kScale{&Transform::localScale, &Transform::setLocalScale};
constexpr Pose<Vec3> kLocalAngles{&Transform::localEulerAngles, &Transform::setLocalEulerAngles};
constexpr Pose<Quat> kRotation{&Transform::rotation, &Transform::setRotation};
constexpr Pose<Quat> kLocalRotation{&Transform::localRotation, &Transform::setLocalRotation};

/// Sets a part of the pose to what `blend` makes of its start value and the share.
template <class Value, class Blend>
Tween& change(Node& node, Pose<Value> pose, float seconds, Blend blend) {
    // The start value lives in the function itself, so later loops and restarts go back to the
    // first one. Holding the node by reference relies on it being the tween's target, which seek
    // checks before it shows anything.
    return over(node, seconds, [&node, pose, blend, start = Value(), begun = false](float share) mutable {
        if (!std::exchange(begun, true))
            start = (node.*pose.get)();
        (node.*pose.set)(blend(start, share));
    });
}

Tween& slide(Node& node, Pose<Vec3> pose, Vec3 end, float seconds) {
    return property(node, pose.get, pose.set, end, seconds);
}

Tween& slideAxis(Node& node, Pose<Vec3> pose, int axis, float end, float seconds) {
    return change(node, pose, seconds, [=, &node](Vec3 start, float share) {
        // The other axes are read anew each time, so two tweens can move different axes of one
        // node. With x going from 1 to 9, the half-way call sets x to 5 and keeps whatever y and z
        // are now.
        Vec3 value = (node.*pose.get)();
        value[axis] = glm::mix(start[axis], end, share);
        return value;
    });
}

Tween& turn(Node& node, Pose<Quat> pose, Quat end, float seconds) {
    // Of the two ways round, slerp takes the shorter, so this cannot make a turn of more than 180
    // degrees.
    return change(node, pose, seconds, [end](Quat start, float share) { return glm::slerp(start, end, share); });
}

/// How much of a punch shows at a share of its time. The n-th swing lasts n times as long as the first.
float punchCurve(float time, int swings, float elasticity) {
    // The value at the end of each swing, with the sides alternating and the strength falling
    // evenly. Four swings with an elasticity of 0.5 give 1, -0.375, 0.5 and 0.
    const auto peak = [=](int swing) {
        const float strength = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
        return swing == 0 || swing == swings ? 0 : swing % 2 == 1 ? strength : -strength * elasticity;
    };
    // Time in units of the first swing. Four swings take 1 + 2 + 3 + 4 = 10 units, so half the
    // time is 5: less 1 and 2, that leaves 2 of the 3 units of the third swing.
    float left = time * static_cast<float>(swings * (swings + 1)) / 2;
    int swing = 1;
    // Stopping at the last swing keeps a rounding error at the end from stepping beyond it.
    for (; swing < swings && left > static_cast<float>(swing); ++swing)
        left -= static_cast<float>(swing);
    return glm::mix(peak(swing - 1), peak(swing), eased(Ease::OutQuad, left / static_cast<float>(swing)));
}

Tween& shake(Node& node, Pose<Vec3> pose, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // One swing would start and end at zero and show nothing, so there are at least two. A vibrato
    // of 10 over 0.5 seconds gives 5.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto blend = [=](Vec3 start, float time) { return start + punch * punchCurve(time, swings, elasticity); };
    // The curve eases each swing by itself, so the share has to arrive as plain time; the default
    // ease would distort the swings.
    return change(node, pose, seconds, blend).ease(Ease::Linear);
}

} // namespace

Tween& over(Object& target, float seconds, std::function<void(float)> show) {
    return world().service<TweenSystem>().add(std::make_unique<ValueTween>(target, seconds, std::move(show)));
}

Tween& moveTo(Node& node, Vec3 worldPosition, float seconds) {
    return slide(node, kPosition, worldPosition, seconds);
}

Tween& localMoveTo(Node& node, Vec3 localPosition, float seconds) {
    return slide(node, kLocalPosition, localPosition, seconds);
}

Tween& moveAxisTo(Node& node, int axis, float worldValue, float seconds) {
    return slideAxis(node, kPosition, axis, worldValue, seconds);
}

Tween& localMoveAxisTo(Node& node, int axis, float localValue, float seconds) {
    return slideAxis(node, kLocalPosition, axis, localValue, seconds);
}

Tween& scaleTo(Node& node, Vec3 scale, float seconds) {
    return slide(node, kScale, scale, seconds);
}

Tween& scaleTo(Node& node, float scale, float seconds) {
    return scaleTo(node, Vec3(scale), seconds);
}

Tween& rotateTo(Node& node, Quat worldRotation, float seconds) {
    return turn(node, kRotation, worldRotation, seconds);
}

Tween& localRotateTo(Node& node, Quat localRotation, float seconds) {
    return turn(node, kLocalRotation, localRotation, seconds);
}

Tween& rotateBy(Node& node, Vec3 degrees, float seconds) {
    // Scales the angles and not the rotation, so that 720 degrees really are two turns: half-way
    // it stands at 360. Multiplying on the right turns about the node's own axes.
    return change(node, kLocalRotation, seconds,
                  [degrees](Quat start, float share) { return start * fromEuler(degrees * share); });
}

Tween& punchPosition(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return shake(node, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween& punchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return shake(node, kScale, punch, seconds, vibrato, elasticity);
}

Tween& punchRotation(Node& node, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return shake(node, kLocalAngles, degrees, seconds, vibrato, elasticity);
}

Sequence& sequence(Object& owner) {
    // The owner is the sequence's target, so the checks that end other tweens with their target
    // end the sequence too.
    return world().service<TweenSystem>().add(std::make_unique<Sequence>(owner));
}

void kill(const Object& target) {
    world().service<TweenSystem>().killWithTarget(target);
}

} // namespace tess::tweens
