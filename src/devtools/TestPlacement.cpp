/*
 * Turns two quick touches into an ornament on the land cell under the pointer. update() reads the
 * key and the touch, and passes on only while the catalogue is shown. The switch among the
 * controls decides where the id comes from: off, it is the catalogue's selection; on, it is the
 * number typed in the field. The time of the last touch is the only state kept between frames.
 */
#include "devtools/TestPlacement.h"

#include "economy/save/records/UserOrnamentInfo.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/CommonUtils.h"
#include "framework/utils/LayersConst.h"
#include "platform/Input.h"
#include "platform/Parsing.h"
#include "screens/panels/function/catalogue/Function_ShopUI.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"
#include "world/placement/LandEntityTouch.h"
#include "world/placement/MapEntity.h"
#include "world/touch/InputFinger.h"

namespace tess {
namespace {

constexpr double kDoubleTapSeconds = 0.5;

Function_ShopUI* shownCatalogue() {
    const UIViewMgr& views = UIViewMgr::getInst();
    return views.IsAcitveView(ViewName::FunctionPanel)
               ? views.getViewGo(ViewName::FunctionPanel)->getInChildren<Function_ShopUI>()
               : nullptr;
}

// The controls are added to the catalogue on first use, by the key or by a double tap, whichever
// comes first.
Node& controlsOf(const Function_ShopUI& catalogue) {
    if (!catalogue.node().find("Test"))
        instantiate("Prefabs/UI/Test/TestPlacement", &catalogue.node());
    return catalogue.node().child("Test");
}

void showOrHide(Node& controls) {
    controls.setActive(!controls.activeSelf());
    // The switch goes off at every press of the key, so the controls always open in selection
    // mode.
    controls.child<Toggle>("Toggle").setIsOn(false);
}

/// False when the pointer is over no cell.
bool placeUnderPointer(int id, OrnamentUserType type) {
    // Each step may come up empty: no hit, a hit on something without a touch component, no land,
    // no map, or no cell at that point. The null is carried down to the end, and nothing is
    // created.
    const std::optional<RaycastHit> hit = CommonUtils::getRayHitFromCamera(LayersConst::Land);
    const LandEntityTouch* touch = hit ? hit->node->get<LandEntityTouch>() : nullptr;
    const LandEntity* land = touch ? touch->CurLandEntity() : nullptr;
    OrnamentPosItem* cell = land && land->MapEntity() ? land->MapEntity()->getOrnamentPosItem(hit->point) : nullptr;
    if (cell)
        FishTankMgr::getInst().OrnamentController().CreateOrnamentTest(id, *cell, type);
    return cell != nullptr;
}

} // namespace

void TestPlacement::update() {
    const bool asksForControls = input().keyDown(Key::P);
    const bool isTouched = InputFinger::GetTouchDown(0);
    // The catalogue is searched for only in a frame that has the key or a touch.
    Function_ShopUI* catalogue = asksForControls || isTouched ? shownCatalogue() : nullptr;
    if (catalogue && asksForControls)
        showOrHide(controlsOf(*catalogue));
    if (catalogue && isTouched)
        onTouchDown(*catalogue);
}

void TestPlacement::onTouchDown(Function_ShopUI& catalogue) {
    // Touches at 10.0 and 10.3 seconds make a double tap; at 10.0 and 10.5 they do not, as the gap
    // must be below the limit. The initial lastTime is so low that the first touch never counts.
    if (Time::realSinceStart() - lastTime < kDoubleTapSeconds) {
        const Node& controls = controlsOf(catalogue);
        const bool byId = controls.child<Toggle>("Toggle").isOn();
        const std::optional<int> selected = catalogue.selectedOrnamentId();
        // A tap on the interface places nothing, nor does selection mode without a selection.
        if (CommonUtils::IsClickUI() || (!byId && !selected))
            return;
        // The selection is cleared only if a cell was found, so after a miss the same ornament can
        // be tried again.
        if (!byId && placeUnderPointer(*selected, OrnamentUserType::Sale))
            catalogue.clearSelection();
        // Text that yields no number places nothing.
        if (const std::optional<int> id = exactNumber<int>(controls.child<InputField>("InputField").text()); byId && id)
            placeUnderPointer(*id, OrnamentUserType::PackageSale);
    }
    lastTime = Time::realSinceStart();
}

} // namespace tess
