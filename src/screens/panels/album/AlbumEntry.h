#pragma once

#include "config/rows/OrnamentInfo.h"
#include "economy/controllers/D_RedPointDataCtrl.h"

#include <string>
#include <vector>

namespace tess {

/// A fish, land or ornament of the catalogue, as the album sees it. It is the open data of "Pic_IntroducePopout".
struct AlbumEntry {
    PictureType type;
    int id;
    /// A path for ResourcesMgr::loadSprite.
    std::string picture;
    int languageNameId;

    /// Each in the catalogue's order.
    static std::vector<AlbumEntry> fish();
    static std::vector<AlbumEntry> lands();
    static std::vector<AlbumEntry> ornaments(OrnamentType ornamentType);

    bool isOwned() const;
    /// Owned, and not looked at since it was first got.
    bool isNew() const;
    void markAsSeen() const;
    /// When the first one was got, as "yyyy/MM/dd".
    std::string dateGot() const;
};

} // namespace tess
