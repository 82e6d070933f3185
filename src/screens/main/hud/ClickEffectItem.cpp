/*
 * Shows a tap's amount by placing the item, writing its text and playing a clip, then hands it
 * back to its pool when the clip's length has passed. The base class fixes that order, while the
 * subclasses choose the text component and the pool.
 */
#include "screens/main/hud/ClickEffectItem.h"

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldGraphic.h"
#include "framework/GameMgr.h"

namespace tess {

TESS_COMPONENT(MS_ClickEffectItem);
TESS_COMPONENT(MS_ClickEffectItem_3D);

void ClickEffectItem::show(const std::string& str, Vec3 pos) {
    constexpr std::string_view kClip = "Rise";
    node().setPosition(pos);
    // Items are reused, so a scale left from earlier use is cleared.
    node().setLocalScale(1);
    write(str);
    auto& animation = node().require<Animation>();
    animation.play(kClip);
    callAfter(animation.length(kClip), [this] { hide(); });
}

void MS_ClickEffectItem::write(const std::string& str) {
    node().child<Text>("Text").setText(str);
}

void MS_ClickEffectItem::hide() {
    ObjectPoolMgr::getInst().CloseClickEffect(node());
}

void MS_ClickEffectItem_3D::write(const std::string& str) {
    node().child<TextMesh>("Figure/New Text").setText(str);
}

void MS_ClickEffectItem_3D::hide() {
    ObjectPoolMgr::getInst().CloseClickEffect_3D(node());
}

// Takes over the camera's rotation, which keeps the figure parallel to the view; only the child is
// turned, not the item.
void MS_ClickEffectItem_3D::lateUpdate() {
    node().child("Figure").setRotation(GameMgr::getInst().Camera3D().node().rotation());
}

} // namespace tess
