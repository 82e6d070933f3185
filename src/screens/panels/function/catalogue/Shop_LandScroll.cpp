/*
 * Makes a card for each land on sale up to a last id, then sets them in catalogue order.
 */
#include "screens/panels/function/catalogue/Shop_LandScroll.h"

#include "economy/AllDataHelper.h"
#include "economy/AllDataMgr.h"
#include "screens/panels/function/catalogue/Shop_LandScroll_Item.h"

namespace tess {

TESS_COMPONENT(Shop_LandScroll);

void Shop_LandScroll::makeCards() {
    int place = 0;
    for (const Shared<LandInfo>& land : AllDataMgr::getInst().curSaleLandInfoLst) {
        // Counted before the test, so a land without a card still uses up a place.
        ++place;
        if (land->id <= AllDataHelper::kLastSaleLandId)
            addCard<Shop_LandScroll_Item>().Init(land, place);
    }
    onDefault();
}

} // namespace tess
