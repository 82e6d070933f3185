/*
 * Poses buttons by sampling animation clips at time 0 and picks size pictures from SpriteMgr,
 * keeping no state of its own.
 */
#include "screens/panels/function/RowLook.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "framework/resources/SpriteMgr.h"

namespace tess::RowLook {

void showBuyLabel(Node& button, bool isShown) {
    button.require<Animation>().sample(isShown ? "Labelled" : "PriceAlone", 0);
}

void hideCoin(Node& button) {
    button.require<Animation>().sample("Words", 0);
}

// Sizes 3 and 4 share the L picture. The grey set follows the same sizes, so a card can change
// colour without changing its letter.
void showSize(Image& icon, int size, bool isColoured) {
    const SpriteMgr& sprites = SpriteMgr::getInst();
    if (size == 1)
        icon.setSprite(isColoured ? sprites.sp_Function_SizeS : sprites.sp_Function_SizeS_Gray);
    else if (size == 2)
        icon.setSprite(isColoured ? sprites.sp_Function_SizeM : sprites.sp_Function_SizeM_Gray);
    else if (size == 3 || size == 4)
        icon.setSprite(isColoured ? sprites.sp_Function_SizeL : sprites.sp_Function_SizeL_Gray);
}

} // namespace tess::RowLook
