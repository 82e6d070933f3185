#pragma once

#include "engine/animation/Sequence.h"
#include "engine/scene/Node.h"

#include <functional>

/// Where tweens are made. See Tween for how they behave.
namespace tess::tweens {

/// Calls `show` with the eased share of the time, from 0 to 1.
Tween& over(Object& target, float seconds, std::function<void(float)> show);

/// Takes any value that can be added and scaled from what `get` gives when the tween begins to `end`.
template <class Value, class Get, class Set>
Tween& to(Object& target, Get get, Set set, Value end, float seconds) {
    return over(target, seconds, [=, start = Value(), begun = false](float share) mutable {
        if (!std::exchange(begun, true))
            start = get();
        set(share == 1 ? end : start + (end - start) * share);
    });
}

/// The same for a getter and a setter of the target: `property(group, &Group::alpha, &Group::setAlpha, 0.0F, 1)`.
template <class Target, class Owner, class Value>
Tween& property(Target& target, Value (Owner::*get)() const, void (Owner::*set)(Value), std::type_identity_t<Value> end,
                float seconds) {
    return to(
        target, [&target, get] { return (target.*get)(); }, [&target, set](Value value) { (target.*set)(value); }, end,
        seconds);
}

Tween& moveTo(Node& node, Vec3 worldPosition, float seconds);
Tween& localMoveTo(Node& node, Vec3 localPosition, float seconds);
/// Moves along one axis (0 is x) and leaves the others to whoever else sets them.
Tween& moveAxisTo(Node& node, int axis, float worldValue, float seconds);
Tween& localMoveAxisTo(Node& node, int axis, float localValue, float seconds);

Tween& scaleTo(Node& node, Vec3 scale, float seconds);
Tween& scaleTo(Node& node, float scale, float seconds);

/// These two take the shortest way.
Tween& rotateTo(Node& node, Quat worldRotation, float seconds);
Tween& localRotateTo(Node& node, Quat localRotation, float seconds);
/// Turns by Euler angles about the node's own axes, also by more than half a turn.
Tween& rotateBy(Node& node, Vec3 degrees, float seconds);

/// Swings out by `punch`, then back and forth ever less, to end where it began. `vibrato` is the number of swings a
/// second, and `elasticity`, from 0 to 1, how far a swing goes to the opposite side.
Tween& punchPosition(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween& punchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween& punchRotation(Node& node, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);

/// An empty sequence that dies with `owner`.
Sequence& sequence(Object& owner);

/// Kills the tweens of exactly this target, also inside sequences, and the sequences that it owns.
void kill(const Object& target);

/// Kills a tween if it is still there.
inline void kill(Handle<Tween> tween) {
    if (tween)
        tween->kill();
}

} // namespace tess::tweens
