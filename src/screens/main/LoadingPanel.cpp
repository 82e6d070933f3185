/*
 * Drives the loading bar from two sources in turn: the scene operation's progress until that is
 * ready, then the clock. The fill amount of the image is itself the state that the second phase
 * adds to. A full bar sets the flag in the scene loader that lets the switch go on.
 */
#include "screens/main/LoadingPanel.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameMgr.h"
#include "framework/SceneLoadMgr.h"

namespace tess {

TESS_COMPONENT(LoadingPanel);

void LoadingPanel::InitView(const ViewData& /*data*/) {
    img_FG = child<Image>("Grade/Forward");
    Rect_Point = child<RectTransform>("Grade/Point");
    txt_Value = child<Text>("Grade/Text");
    CheckInit();
}

void LoadingPanel::OpenView(const ViewData& data) {
    PanelBase::OpenView(data);
    // The bar must be emptied here, since the clock phase continues from whatever fill the image
    // holds.
    SetProgress(0);
    asyncOperation = data.get<std::shared_ptr<SceneOperation>>();
    if (!hasPlayedOpening)
        node().require<Animation>().play("LoadingOpenAnim");
}

void LoadingPanel::CloseView(const ViewData& data) {
    PanelBase::CloseView(data);
    asyncOperation = nullptr;
}

bool LoadingPanel::onMessage(std::string_view name, std::string_view /*argument*/) {
    if (name != "LoadingAnimOverAction")
        return false;
    // Never reset, so later openings skip the animation and the bar moves at once.
    hasPlayedOpening = true;
    return true;
}

void LoadingPanel::update() {
    constexpr float kPaceWithoutLogin = 0.5F;
    if (!asyncOperation || !hasPlayedOpening)
        return;
    if (asyncOperation->progress < SceneOperation::kReady) {
        SetProgress(asyncOperation->progress);
        return;
    }
    const float fill = img_FG->fillAmount();
    // Only the stretch below the ready mark is slowed: a frame of 0.1 s adds 0.05 there without a
    // login, and 0.1 otherwise.
    const bool waitsForLogin = fill < SceneOperation::kReady && !GameMgr::getInst().hooks.isLoginSucc();
    SetProgress(std::min(fill + Time::delta() * (waitsForLogin ? kPaceWithoutLogin : 1), 1.0F));
    // The exact comparison relies on the cap at 1 above.
    if (img_FG->fillAmount() == 1)
        SceneLoadMgr::getInst().canLoad = true;
}

void LoadingPanel::SetProgress(float prg) {
    img_FG->setFillAmount(prg);
    // The point rides on the bar's end: at 0.5 on a bar 400 wide it stands at 200, and the text
    // reads 50%.
    Rect_Point->setAnchoredPosition({img_FG->rectTransform().size().x * prg, 0});
    txt_Value->setText(fmt::format("{:.0f}%", prg * 100));
}

} // namespace tess
