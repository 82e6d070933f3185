/*
 * Builds flights of nodes to a target, masks over the screen and a fade-in, as tweens on the nodes
 * themselves. A flight puts its node in place, appends one or two moves of random length and ends
 * with the caller's action. The masks are created under the UI root, and when their time is up
 * they are destroyed before the caller's action runs.
 */
#include "framework/ui/TweenerUtils.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Random.h"

namespace tess::TweenerUtils {
namespace {

// The bounds between which flyTo draws the length of one move.
struct Seconds {
    float least;
    float most;
};

constexpr Seconds kScatter{0.4F, 0.6F};
constexpr Seconds kGather{0.3F, 0.6F};
constexpr Seconds kStraight{0.6F, 0.9F};
constexpr float kItemStartScale = 1.5F;

void appearAt(Node& node, Vec3 position) {
    node.setActive(true);
    node.setPosition(position);
}

// The length is drawn anew for each move, so nodes sent off together arrive one after another.
Tween& flyTo(Node& node, Vec3 position, Seconds time) {
    return tweens::moveTo(node, position, rng().range(time.least, time.most)).ease(Ease::InOutQuad);
}

/// Scatters along the first `axes` axes.
Sequence& burst(Node& node, Vec3 target, float reach, int axes) {
    // Starts from where the node stands now, so it must be in place before this call. With a reach
    // of 2 and x at 5, the scattered x lies between 3 and 7; with two axes z keeps its value.
    Vec3 scattered = node.position();
    for (int axis = 0; axis < axes; ++axis)
        scattered[axis] += rng().range(-reach, reach);
    Sequence& flight = tweens::sequence(node);
    flight.append(flyTo(node, scattered, kScatter));
    return flight.append(flyTo(node, target, kGather));
}

// Captures a copy of the action, because the reference may be to a default argument that is gone
// long before the flight ends. The action runs first, while the node is still active.
Action thenHide(Node& node, const Action& action) {
    return [&node, action] {
        if (action)
            action();
        node.setActive(false);
    };
}

Action afterDestroying(Node& node, Action action) {
    return [&node, action = std::move(action)] {
        node.destroy();
        if (action)
            action();
    };
}

Image& coverScreen(std::string name, Color color) {
    auto& image = Node::create(std::move(name), &UIViewMgr::getInst().node()).add<Image>();
    image.rectTransform().stretch();
    image.setColor(color);
    return image;
}

} // namespace

void PlayExploreUI(std::span<Node* const> exploreTrs, Vec3 startPos, Vec3 targetPos, float exploreDes,
                   const Action& EndCallBack) {
    // The callback goes to each node's own flight, so three nodes run it three times, not once for
    // the group.
    for (Node* node : exploreTrs)
        PlayExploreUI(*node, startPos, targetPos, exploreDes, EndCallBack);
}

void PlayExploreUI(Node& exploreTr, Vec3 startPos, Vec3 targetPos, float exploreDes, const Action& EndCallBack) {
    appearAt(exploreTr, startPos);
    PlayExploreUIEvent(exploreTr, targetPos, exploreDes, EndCallBack);
}

void PlayExploreUIEvent(Node& exploreTr, Vec3 targetPos, float exploreDes, const Action& EndCallBack) {
    burst(exploreTr, targetPos, exploreDes, 2).onComplete(thenHide(exploreTr, EndCallBack));
}

void PlayExploreUI2(Node& exploreTr, Vec3 startPos, Vec3 targetPos, const Action& EndCallBack) {
    appearAt(exploreTr, startPos);
    PlayExploreUIEvent2(exploreTr, targetPos, EndCallBack);
}

void PlayExploreUIEvent2(Node& exploreTr, Vec3 targetPos, const Action& EndCallBack) {
    Sequence& flight = tweens::sequence(exploreTr);
    flight.append(flyTo(exploreTr, targetPos, kStraight)).onComplete(thenHide(exploreTr, EndCallBack));
}

void PlayExplore3D(std::span<Node* const> exploreTrs, Vec3 startPos, Vec3 targetPos, float exploreDes,
                   const Action& EndCallBack) {
    for (Node* node : exploreTrs) {
        appearAt(*node, startPos);
        PlayExplore3DEvent(*node, targetPos, exploreDes, EndCallBack);
    }
}

void PlayExplore3DEvent(Node& exploreTr, Vec3 targetPos, float exploreDes, const Action& EndCallBack) {
    burst(exploreTr, targetPos, exploreDes, 3).onComplete(EndCallBack);
}

Node& OpenGradualChangeMask(float delay, float closeTimeDelta, float openTimeDelta, bool isWhite, Action callBack) {
    Node& mask = coverScreen("BlackMask", isWhite ? kWhite : kBlack).node();
    auto& group = mask.add<CanvasGroup>();
    // The mask starts clear and stays so during the delay. With the default times it is opaque
    // after one second and done after two.
    group.setAlpha(0);
    tweens::sequence(mask)
        .appendInterval(delay)
        .append(tweens::fadeTo(group, 1, closeTimeDelta))
        .append(tweens::fadeTo(group, 0, openTimeDelta))
        .onComplete(afterDestroying(mask, std::move(callBack)));
    return mask;
}

Node& OpenUIMask(float closeTime, Action closeCallBack) {
    Image& mask = coverScreen("UIMask", kClear);
    mask.callAfter(closeTime, afterDestroying(mask.node(), std::move(closeCallBack)));
    return mask.node();
}

Tween& ShowUIPrope(Node& targetTr, float durtion) {
    // Reuses a CanvasGroup that is already there, so the node can be shown again.
    auto& group = targetTr.getOrAdd<CanvasGroup>();
    group.setAlpha(0);
    targetTr.setLocalScale(kItemStartScale);
    // The scale is joined to the fade, so both take the same time and end together.
    return tweens::sequence(targetTr)
        .append(tweens::fadeTo(group, 1, durtion))
        .join(tweens::scaleTo(targetTr, 1.0F, durtion))
        .keep();
}

} // namespace tess::TweenerUtils
