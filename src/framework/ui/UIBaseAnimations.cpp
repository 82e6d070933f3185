/*
 * Plays the entrances and exits of popouts, dialogs and list rows by tweening scale and, for
 * dialogs and rows, the alpha of a CanvasGroup. The static ones for popouts and dialogs are marked
 * unscaled, while the two for rows are not. Except for closeAtion, which starts from the node as
 * it stands, each sets its starting look at once, before the tween begins.
 */
#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "framework/ui/UIBase.h"

namespace tess {
namespace {

constexpr float kPopSeconds = 0.3F;
constexpr float kPopStartShare = 0.5F;
constexpr float kDialogOuterScale = 1.3F;
constexpr float kDialogCloseSeconds = 0.15F;
constexpr float kItemStartScale = 0.8F;
constexpr float kItemShowSeconds = 0.5F;
constexpr float kItemSwellScale = 1.05F;
constexpr float kItemSwellSeconds = 0.2F;
constexpr float kItemFadeSeconds = 0.1F;

// One end of a transition: the opacity of the node's CanvasGroup and its uniform scale.
struct Look {
    float alpha;
    float scale;
};

void setLook(Node& node, Look look) {
    node.getOrAdd<CanvasGroup>().setAlpha(look.alpha);
    node.setLocalScale(look.scale);
}

Tween& changeLook(Node& node, Look from, Look to, float seconds, Ease scaleEase = Ease::OutQuad) {
    // Has to come before the tweens are built: it adds the CanvasGroup that require() expects
    // below.
    setLook(node, from);
    return tweens::sequence(node)
        .append(tweens::scaleTo(node, to.scale, seconds).ease(scaleEase))
        .join(tweens::fadeTo(node.require<CanvasGroup>(), to.alpha, seconds));
}

/// The pop-in under way on a node. One that is cut short by the next would leave that a wrong size to grow to.
struct PopIn : Component {
    Handle<Tween> tween;
    float fullScale = 1;
};

} // namespace

void UIBase::playAtion(Node& tr, Action callBack) {
    playAtion(tr, Ease::OutBack, std::move(callBack));
}

void UIBase::playAtion(Node& tr, Ease ease, Action callBack) {
    auto& popIn = tr.getOrAdd<PopIn>();
    // The full size is read only when no pop-in is under way. With a full size of 1, a second call
    // at 0.7 keeps 1 and starts again from 0.5; reading the scale then would make 0.7 the new full
    // size and 0.35 the start.
    if (popIn.tween)
        popIn.tween->kill();
    else
        popIn.fullScale = tr.localScale().x;
    const float start = popIn.fullScale * kPopStartShare;
    tr.setLocalScale({start, start, 1});
    popIn.tween =
        tweens::scaleTo(tr, popIn.fullScale, kPopSeconds).ease(ease).unscaled().onComplete(std::move(callBack));
}

void UIBase::closeAtion(Node& tr, Vec2 toPos, Ease ease, Action callBack) {
    // Shrinking and moving run side by side. The target takes the node's own z, so its depth does
    // not change.
    tweens::sequence(tr)
        .append(tweens::scaleTo(tr, 0.0F, kPopSeconds).ease(ease))
        .join(tweens::moveTo(tr, {toPos, tr.position().z}, kPopSeconds))
        .unscaled()
        .onComplete(std::move(callBack));
}

void UIBase::openDiaologAnim_1(Node& target, Action callBack) {
    changeLook(target, {0, kDialogOuterScale}, {1, 1}, kPopSeconds).unscaled().onComplete(std::move(callBack));
}

void UIBase::closeDiaologAnim_1(Node& target, Action callBack) {
    changeLook(target, {1, 1}, {0, kDialogOuterScale}, kDialogCloseSeconds).unscaled().onComplete(std::move(callBack));
}

void UIBase::showItemAnim() {
    node().setActive(true);
    changeLook(node(), {0, kItemStartScale}, {1, 1}, kItemShowSeconds, Ease::OutBack);
}

void UIBase::closeItemAnim() {
    Node& item = node();
    // Undoes whatever an unfinished entrance left behind, and makes sure there is a CanvasGroup
    // for the fade.
    setLook(item, {1, 1});
    // The row swells to 1.05 in 0.2 seconds, then returns to 1 while it fades in 0.1, so it is
    // deactivated after 0.3 seconds.
    tweens::sequence(item)
        .append(tweens::scaleTo(item, kItemSwellScale, kItemSwellSeconds).ease(Ease::OutBack))
        .append(tweens::scaleTo(item, 1.0F, kItemFadeSeconds).ease(Ease::OutBack))
        .join(tweens::fadeTo(item.require<CanvasGroup>(), 0, kItemFadeSeconds))
        .onComplete([&item] { item.setActive(false); });
}

} // namespace tess
