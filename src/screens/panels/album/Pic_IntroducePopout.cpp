/*
 * Fills the picture, name and date once from the entry it is opened with, and keeps no reference
 * to it. A tap on the mesh closes it and tells the album.
 */
#include "screens/panels/album/Pic_IntroducePopout.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/panels/album/AlbumEntry.h"

namespace tess {

TESS_COMPONENT(Pic_IntroducePopout);

void Pic_IntroducePopout::InitView(const ViewData& data) {
    const auto& entry = data.get<AlbumEntry>();
    child<Image>("bg/Icon").setSprite(entry.picture);
    child<Text>("bg/name").setText(localised(entry.languageNameId));
    child<Text>("bg/rewardDate/Text").setText(entry.dateGot());
    bindButton("mesh", &Pic_IntroducePopout::onMeshClick);
    playAtion(child("bg"));
    CheckInit();
}

void Pic_IntroducePopout::onMeshClick() {
    // PicturePanel listens for this with its Refresh, so the tabs' dots are worked out again after
    // the entry was marked as seen.
    EventManager::getInst().TriggerEvent(EventConst::onPicturePanelOPenRefreshEvent);
    onReleaseView(false);
}

} // namespace tess
