/*
 * Builds the album's entries from the sale catalogues and answers questions about one of them by
 * asking the fish, land or ornament controller, whichever its type calls for. An entry keeps only
 * ids and a picture path. Ownership, newness and date are asked for afresh on each call, so an
 * entry held by a tile does not go stale.
 */
#include "screens/panels/album/AlbumEntry.h"

#include "economy/AllDataHelper.h"
#include "economy/AllDataMgr.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"

namespace tess {
namespace {

/// Above this comes the guide fish.
constexpr int kLastAlbumFishId = 10000;

} // namespace

std::vector<AlbumEntry> AlbumEntry::fish() {
    std::vector<AlbumEntry> entries;
    // The limit is inclusive: id 10000 is listed and 10001 is left out.
    for (const auto& row : AllDataMgr::getInst().curSaleFishInfoLst)
        if (row->id <= kLastAlbumFishId)
            entries.push_back({PictureType::Fish, row->id, "Icon/Fish/" + row->iconPath, row->languageNameId});
    return entries;
}

std::vector<AlbumEntry> AlbumEntry::lands() {
    std::vector<AlbumEntry> entries;
    // Inclusive as well, so the land with the id kLastSaleLandId is still listed.
    for (const auto& row : AllDataMgr::getInst().curSaleLandInfoLst)
        if (row->id <= AllDataHelper::kLastSaleLandId)
            entries.push_back({PictureType::Land, row->id, "Icon/Land/" + row->iconPath, row->languageNameId});
    return entries;
}

std::vector<AlbumEntry> AlbumEntry::ornaments(OrnamentType ornamentType) {
    std::vector<AlbumEntry> entries;
    // Ornaments are picked by type alone, with no limit on the id as for fish and lands.
    for (const auto& row :
         GameUtils::getTypeOfOrnamentInfoLst(AllDataMgr::getInst().curSaleOrnamentInfoLst, ornamentType))
        entries.push_back({PictureType::Ornament, row->id, "Icon/Ornament/" + row->modePath, row->languageNameId});
    return entries;
}

bool AlbumEntry::isOwned() const {
    // Whatever is neither fish nor land is taken for an ornament, here and in isNew and dateGot. A
    // further PictureType would need its own branch in each.
    return type == PictureType::Fish   ? D_FishDataCtrl::getInst().HaveUserFish(id)
           : type == PictureType::Land ? D_LandDataCtrl::getInst().HaveUserLand(id)
                                       : D_OrnamentDataCtrl::getInst().HaveUserOrnament(id);
}

bool AlbumEntry::isNew() const {
    return type == PictureType::Fish   ? D_FishDataCtrl::getInst().havePictureItemDianFish(id)
           : type == PictureType::Land ? D_LandDataCtrl::getInst().havePictureItemDianLand(id)
                                       : D_OrnamentDataCtrl::getInst().havePictureItemDianOrnament(id);
}

void AlbumEntry::markAsSeen() const {
    // Unlike the chains of conditions, this switch has no fallback, so a type without a case would
    // do nothing.
    switch (type) {
    case PictureType::Fish: return D_FishDataCtrl::getInst().setPictureItemDainClose(id);
    case PictureType::Land: return D_LandDataCtrl::getInst().setPictureItemDianClose(id);
    case PictureType::Ornament: return D_OrnamentDataCtrl::getInst().setPictureItemDianClose(id);
    }
}

std::string AlbumEntry::dateGot() const {
    return type == PictureType::Fish   ? D_FishDataCtrl::getInst().getCreateFishTime(id)
           : type == PictureType::Land ? D_LandDataCtrl::getInst().getCreateLandTime(id)
                                       : D_OrnamentDataCtrl::getInst().getCreateOrnamentTime(id);
}

} // namespace tess
