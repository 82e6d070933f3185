/*
 * Ties one album tile to its entry. Init sets the picture and the click, and Refresh, which may
 * run repeatedly, matches the look to what the player owns.
 */
#include "screens/panels/album/Pic_Item.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIViewMgr.h"

namespace tess {

TESS_COMPONENT(Pic_Item);

void Pic_Item::describe(Attributes& attributes) {
    attributes.add("icon", &Pic_Item::btn_Click);
    attributes.add("owned", &Pic_Item::reward_Sp);
}

void Pic_Item::Init(const AlbumEntry& shown) {
    entry = shown;
    btn_Click->image().setSprite(entry.picture);
    btn_Click->onClick.connect([this] { onIconClick(); });
    CheckInit();
}

void Pic_Item::Refresh() {
    btn_Click->setInteractable(entry.isOwned());
    btn_Click->node().child("dian").setActive(entry.isNew());
    // An unowned tile keeps the look it was made with. Nothing here turns an owned tile back.
    if (!entry.isOwned())
        return;
    btn_Click->image().setColor(kWhite);
    child<Image>("Image").setSprite(reward_Sp);
    child("Text").setActive(false);
}

void Pic_Item::onIconClick() {
    playClickSound();
    // Must come before Refresh, which asks isNew again to decide on the dot.
    entry.markAsSeen();
    Refresh();
    UIViewMgr::getInst().OpenPopout(ViewName::Pic_IntroducePopout, entry);
}

} // namespace tess
