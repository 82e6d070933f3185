/*
 * Lists the player's stacks, slides the list in and out, and describes an item on request. Opening
 * rebuilds the rows from the player's data, so a row never outlasts the visit it was made for.
 * Rows call back into the panel: for the bubble when their icon is pressed, and for the empty
 * notice after a use. Leaving runs as a routine that waits for the slide before it closes the
 * panel and opens the main screen.
 */
#include "screens/main/knapsack/KnapsackPanel.h"

#include "economy/AllDataMgr.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/GameMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "screens/main/MainScene.h"
#include "screens/panels/Entrance.h"

namespace tess {
namespace {

constexpr Vec2 kOutside{500, -610};
constexpr Vec2 kInside{-500, -610};
constexpr float kSlideSeconds = 0.8F;
constexpr float kFadeSeconds = 1.2F;
constexpr float kSecondsBetweenRows = 0.1F;
/// Farther right than this, the bubble would leave the screen.
constexpr float kMirrorBubbleFrom = 300;
constexpr float kHalfTurn = 180;

} // namespace

TESS_COMPONENT(KnapsackPanel);

void KnapsackPanel::InitView(const ViewData& /*data*/) {
    curKnapsackItemLst.bind(child("bg/Scroll View/Viewport/Content/KnapsackItem"));
    bindButton("bg/Btn_Back", &KnapsackPanel::onBackClick);
    CheckInit();
}

void KnapsackPanel::OpenView(const ViewData& data) {
    PanelBase::OpenView(data);
    // A leave still waiting out its slide would otherwise close the panel that has just been
    // opened again.
    stopAllRoutines();
    child("bg/ShowDes").setActive(false);
    curKnapsackItemLst.clear();
    for (const Shared<UserKnapsackInfo>& stack : AllDataMgr::getInst().curUserKnapsackInfoLst)
        curKnapsackItemLst.add().Init(stack, *this);
    startRoutine(Entrance::popIn({curKnapsackItemLst.begin(), curKnapsackItemLst.end()}, kSecondsBetweenRows));
    slide(kOutside, kInside, Ease::OutBack, 1);
}

void KnapsackPanel::RefreshView() {
    const bool isEmpty = AllDataMgr::getInst().curUserKnapsackInfoLst.empty();
    child("bg/Empty").setActive(isEmpty);
    child("bg/Hint").setActive(!isEmpty);
}

void KnapsackPanel::ShowItemDes(const KnapsackItem& row, const UserKnapsackInfo& info) {
    Node& bubble = child("bg/ShowDes");
    auto& text = bubble.child<Text>("Text");
    bubble.setActive(true);
    bubble.setPosition(row.node().position());
    text.setText(localised(info.curKnapsackInfo->languageDesId));

    // The bubble has to be moved first, as this reads its new local position. At x = 320 the
    // bubble turns by 180 degrees about the y axis and its text by -180, which cancel out, so the
    // text isn't mirrored.
    const float turn = bubble.localPosition().x > kMirrorBubbleFrom ? kHalfTurn : 0;
    bubble.setLocalEulerAngles({0, turn, 0});
    text.node().setLocalEulerAngles({0, -turn, 0});

    // The callback may run after the bubble is gone, so it holds a handle and tests it.
    GameMgr::getInst().SetClickUpCallBack([shown = Handle<Node>(bubble)] {
        if (shown)
            shown->setActive(false);
    });
}

void KnapsackPanel::slide(Vec2 from, Vec2 to, Ease ease, float endAlpha) {
    auto& body = child<RectTransform>("bg");
    auto& group = child<CanvasGroup>("bg");
    // Tweens left from an opposite slide would go on pulling the position and the alpha toward
    // their old ends.
    tweens::kill(body.node());
    tweens::kill(group);
    body.setAnchoredPosition(from);
    // The fade starts from the opposite end: from 0 when it goes to 1, and from 1 when it goes to
    // 0.
    group.setAlpha(1 - endAlpha);
    tweens::anchoredMoveTo(body, to, kSlideSeconds).ease(ease);
    tweens::fadeTo(group, endAlpha, kFadeSeconds);
}

Routine KnapsackPanel::leave() {
    slide(kInside, kOutside, Ease::InOutBack, 0);
    // This waits for the slide, not for the longer fade: 0.8 of its 1.2 seconds have run when the
    // panel closes.
    co_await seconds(kSlideSeconds);
    onCloseView();
    MainScene::open(true);
}

void KnapsackPanel::onBackClick() {
    // A second tap during the slide would start it over and open the main screen twice.
    if (isPending(leaving))
        return;
    leaving = startRoutine(leave());
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Bag_Close);
}

} // namespace tess
