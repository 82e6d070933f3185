#pragma once

#include "engine/math/Math.h"

#include <functional>
#include <span>

namespace tess {
class Node;
class Tween;
} // namespace tess

/// Tween sequences that stand on their own. They run in game time, and positions are the world's.
namespace tess::TweenerUtils {

using Action = std::function<void()>;

/// Each node appears at the start, scatters by up to `exploreDes` in x and y, flies to the target at a pace of its
/// own, runs `EndCallBack` and is deactivated.
void PlayExploreUI(std::span<Node* const> exploreTrs, Vec3 startPos, Vec3 targetPos, float exploreDes,
                   const Action& EndCallBack = {});
void PlayExploreUI(Node& exploreTr, Vec3 startPos, Vec3 targetPos, float exploreDes, const Action& EndCallBack = {});

/// The same in a straight line.
void PlayExploreUI2(Node& exploreTr, Vec3 startPos, Vec3 targetPos, const Action& EndCallBack = {});

/// Scatters in all three directions, and leaves the nodes active.
void PlayExplore3D(std::span<Node* const> exploreTrs, Vec3 startPos, Vec3 targetPos, float exploreDes,
                   const Action& EndCallBack = {});

/// The same three flights for one node, from where it stands.
void PlayExploreUIEvent(Node& exploreTr, Vec3 targetPos, float exploreDes, const Action& EndCallBack);
void PlayExploreUIEvent2(Node& exploreTr, Vec3 targetPos, const Action& EndCallBack);
void PlayExplore3DEvent(Node& exploreTr, Vec3 targetPos, float exploreDes, const Action& EndCallBack);

/// After a delay, fades the screen to black or white and back, blocking input. The mask then destroys itself.
Node& OpenGradualChangeMask(float delay = 0, float closeTimeDelta = 1, float openTimeDelta = 1, bool isWhite = false,
                            Action callBack = {});

/// An invisible mask that blocks input for a time, and then destroys itself.
Node& OpenUIMask(float closeTime, Action closeCallBack = {});

/// Fades a node in as it settles from a larger size. The tween stays, to be restarted.
Tween& ShowUIPrope(Node& targetTr, float durtion);

} // namespace tess::TweenerUtils
