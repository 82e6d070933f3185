/*
 * Keeps one shared set of sprite pointers as public fields, which are registered by name in
 * describe and can then be read from the singleton. The class has no loading code of its own, so a
 * field is null until its attribute or other code sets it.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "framework/SingletonOfMono.h"

namespace tess {

/// The sprites that screens swap to show a state. The template "Prefabs/SpriteMgr" says which picture each one is.
class SpriteMgr : public SingletonOfMono<SpriteMgr> {
public:
    // Static, since it describes the type and not one instance.
    static void describe(Attributes& attributes);

    // Every sprite field here has an entry of the same name in describe's table; keep the two in
    // step.
    SpritePtr sp_PriceOpen;
    SpritePtr sp_PriceClose;
    SpritePtr sp_BgOpen;
    SpritePtr sp_BgClose;
    SpritePtr sp_BuyOpen;
    SpritePtr sp_BuyHide;
    SpritePtr sp_BuyClose;

    SpritePtr sp_Shop_BtnRedBuy;
    SpritePtr sp_Shop_BtnGreenBuy;
    SpritePtr sp_Shop_CountDownBlue;
    SpritePtr sp_Shop_CountDownGray;
    SpritePtr sp_Shop_CountDownGreen;
    SpritePtr sp_Shop_EarningShow;
    SpritePtr sp_Shop_EarningClose;
    SpritePtr sp_Shop_BgShow;
    SpritePtr sp_Shop_BgFree;

    SpritePtr sp_Function_SizeS;
    SpritePtr sp_Function_SizeM;
    SpritePtr sp_Function_SizeL;
    SpritePtr sp_Function_SizeS_Gray;
    SpritePtr sp_Function_SizeM_Gray;
    SpritePtr sp_Function_SizeL_Gray;

    SpritePtr sp_Task_DailyNoTake;
    SpritePtr sp_Task_DailyTake;
    SpritePtr sp_Task_DailyNeedTake;
    SpritePtr sp_Task_WeekTake;
    SpritePtr sp_Task_WeekNoTake;
    SpritePtr sp_Task_ButtonGreen;
    SpritePtr sp_Task_ButtonGray;

    SpritePtr sp_MS_LeftToggleOpen;
    SpritePtr sp_MS_LeftToggleClose;
};

} // namespace tess
