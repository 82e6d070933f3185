/*
 * Registers the sprite fields of SpriteMgr as named attributes, so that a template can give each
 * one its picture. Nothing is loaded here: describe only walks a fixed table of names and fields
 * and passes each pair to the Attributes object.
 */
#include "framework/resources/SpriteMgr.h"

#include "engine/scene/Attributes.h"

namespace tess {

TESS_COMPONENT(SpriteMgr);

void SpriteMgr::describe(Attributes& attributes) {
    // Each entry pairs an attribute name with a pointer to member, because this static method has
    // no instance whose fields it could address. The element type admits SpritePtr fields only, so
    // a field of another type needs an add call of its own. A new sprite needs an entry here as
    // well as its field, or it is not registered and stays null unless code sets it.
    constexpr std::pair<std::string_view, SpritePtr SpriteMgr::*> kSprites[] = {
        {"sp_PriceOpen", &SpriteMgr::sp_PriceOpen},
        {"sp_PriceClose", &SpriteMgr::sp_PriceClose},
        {"sp_BgOpen", &SpriteMgr::sp_BgOpen},
        {"sp_BgClose", &SpriteMgr::sp_BgClose},
        {"sp_BuyOpen", &SpriteMgr::sp_BuyOpen},
        {"sp_BuyHide", &SpriteMgr::sp_BuyHide},
        {"sp_BuyClose", &SpriteMgr::sp_BuyClose},
        {"sp_Shop_BtnRedBuy", &SpriteMgr::sp_Shop_BtnRedBuy},
        {"sp_Shop_BtnGreenBuy", &SpriteMgr::sp_Shop_BtnGreenBuy},
        {"sp_Shop_CountDownBlue", &SpriteMgr::sp_Shop_CountDownBlue},
        {"sp_Shop_CountDownGray", &SpriteMgr::sp_Shop_CountDownGray},
        {"sp_Shop_CountDownGreen", &SpriteMgr::sp_Shop_CountDownGreen},
        {"sp_Shop_EarningShow", &SpriteMgr::sp_Shop_EarningShow},
        {"sp_Shop_EarningClose", &SpriteMgr::sp_Shop_EarningClose},
        {"sp_Shop_BgShow", &SpriteMgr::sp_Shop_BgShow},
        {"sp_Shop_BgFree", &SpriteMgr::sp_Shop_BgFree},
        {"sp_Function_SizeS", &SpriteMgr::sp_Function_SizeS},
        {"sp_Function_SizeM", &SpriteMgr::sp_Function_SizeM},
        {"sp_Function_SizeL", &SpriteMgr::sp_Function_SizeL},
        {"sp_Function_SizeS_Gray", &SpriteMgr::sp_Function_SizeS_Gray},
        {"sp_Function_SizeM_Gray", &SpriteMgr::sp_Function_SizeM_Gray},
        {"sp_Function_SizeL_Gray", &SpriteMgr::sp_Function_SizeL_Gray},
        {"sp_Task_DailyNoTake", &SpriteMgr::sp_Task_DailyNoTake},
        {"sp_Task_DailyTake", &SpriteMgr::sp_Task_DailyTake},
        {"sp_Task_DailyNeedTake", &SpriteMgr::sp_Task_DailyNeedTake},
        {"sp_Task_WeekTake", &SpriteMgr::sp_Task_WeekTake},
        {"sp_Task_WeekNoTake", &SpriteMgr::sp_Task_WeekNoTake},
        {"sp_Task_ButtonGreen", &SpriteMgr::sp_Task_ButtonGreen},
        {"sp_Task_ButtonGray", &SpriteMgr::sp_Task_ButtonGray},
        {"sp_MS_LeftToggleOpen", &SpriteMgr::sp_MS_LeftToggleOpen},
        {"sp_MS_LeftToggleClose", &SpriteMgr::sp_MS_LeftToggleClose},
    };
    // The quoted text is what gets registered, so renaming a field alone leaves its attribute name
    // as it was.
    for (const auto& [name, member] : kSprites)
        attributes.add(name, member);
}

} // namespace tess
