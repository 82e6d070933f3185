/*
 * Fills the three figures in the panel's header from the economy data and explains one in a bubble
 * while it is pressed. Events refresh the figures one at a time, and updateAll refreshes them
 * together without waiting for one. A press goes from bindFigure to onClickDesAnim, which fills,
 * places and plays the bubble and leaves its hiding to a release callback. cueClickDesIndex
 * remembers the figure between presses.
 */
#include "screens/panels/function/FT_DetailUI.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "framework/GameMgr.h"
#include "platform/Log.h"
#include "screens/panels/function/FunctionTexts.h"

namespace tess {
namespace {

std::string clickEarningText() {
    return BigUnit::getUnitMorePointString(AllDataMgr::getInst().CurUserClickEarning());
}

std::string secondEarningText() {
    return BigUnit::getUnitMorePointString(AllDataMgr::getInst().CurUserSecondEarning());
}

} // namespace

TESS_COMPONENT(FT_DetailUI);

void FT_DetailUI::Init() {
    bindFigure("Img_Click/Click", Figure::Click);
    bindFigure("Img_Second/Click", Figure::Second);
    bindFigure("Img_Fish/Click", Figure::Fish);
    CheckInit();
}

// The lambda keeps the view without copying the characters, so path must outlive the binding, as
// the literals from Init do.
void FT_DetailUI::bindFigure(std::string_view path, Figure figure) {
    OnClickDown(child(path),
                [this, path, figure](const PointerEvent&) { onClickDesAnim(figure, child(path).position()); });
}

void FT_DetailUI::onRegisterEvent() {
    listen(EventConst::onClickEarningUpdateEvent, &FT_DetailUI::updateClickEarning);
    listen(EventConst::onScendEarningUpdateEvent, &FT_DetailUI::updateSecondEarning);
    listen(EventConst::onFishChangeEvent, &FT_DetailUI::updateFish);
}

void FT_DetailUI::updateAll() const {
    updateClickEarning();
    updateSecondEarning();
    updateFish();
}

void FT_DetailUI::updateClickEarning() const {
    child<Text>("Img_Click/Text").setText(clickEarningText());
}

void FT_DetailUI::updateSecondEarning() const {
    child<Text>("Img_Second/Text").setText(secondEarningText());
}

void FT_DetailUI::updateFish() const {
    log::info(">>>>> 更新鱼！！！");
    child<Text>("Img_Fish/Text")
        .setText(fmt::format("{}/{}", D_FishDataCtrl::getInst().CurFishAllCount_AddAds(),
                             AllDataMgr::getInst().CurFishMaxCount()));
}

// The exchange stores the new figure and tests the old one. A first press on Click finds None and
// shows the bubble; a repeat while it is up resets to None and stops; a repeat after the release
// shows it again, since the bubble is inactive by then.
void FT_DetailUI::onClickDesAnim(Figure figure, Vec3 position) {
    Node& bubble = child("ClickDes");
    // A second press leaves the bubble to its release, which hides it.
    if (std::exchange(cueClickDesIndex, figure) == figure && bubble.activeSelf()) {
        cueClickDesIndex = Figure::None;
        return;
    }
    bubble.child<Text>("Text").setText(explanationOf(figure));
    bubble.setPosition(position);
    bubble.setActive(true);
    bubble.require<Animation>().play();
    // Checked at the release through a Handle, for the bubble may be gone by then.
    GameMgr::getInst().SetClickUpCallBack([shown = Handle<Node>(bubble)] {
        if (shown)
            shown->setActive(false);
    });
}

std::string FT_DetailUI::explanationOf(Figure figure) {
    switch (figure) {
    case Figure::Click: return localised(FunctionTexts::kAboutClickEarning, clickEarningText());
    case Figure::Second: return localised(FunctionTexts::kAboutSecondEarning, secondEarningText());
    case Figure::Fish: return localised(FunctionTexts::kAboutFishCapacity, AllDataMgr::getInst().CurFishMaxCount());
    case Figure::None: break;
    }
    return {};
}

} // namespace tess
