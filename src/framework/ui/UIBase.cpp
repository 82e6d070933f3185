/*
 * Ties a component's listeners and texts to its being initialised and enabled, and binds its
 * buttons, toggles and pointer callbacks. Whichever of CheckInit and onEnable comes first,
 * registration happens once: RegisterEvent and followLanguage do nothing until isInit is set, and
 * isRegister stops a second round. The language listener is kept apart from those of the derived
 * class by its owner.
 */
#include "framework/ui/UIBase.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/UIListener.h"

namespace tess {

void UIBase::CheckInit() {
    // Must come first, since both calls below return at once without it.
    isInit = true;
    followLanguage();
    RegisterEvent();
}

void UIBase::RegisterEvent() {
    if (!isInit || isRegister || !node().activeSelf())
        return;
    // Set before the hook runs, so a nested call to RegisterEvent returns early.
    isRegister = true;
    onRegisterEvent();
}

void UIBase::UnRegisterEvent() {
    // Reads and clears the flag in one step, so a second call finds it false and onUnRegisterEvent
    // runs once for each registration.
    if (!std::exchange(isRegister, false))
        return;
    EventManager::getInst().StopListening(this);
    onUnRegisterEvent();
}

void UIBase::onEnable() {
    // Under another owner than `this`, so that UnRegisterEvent leaves it alone.
    EventManager::getInst().StartListening(EventConst::languageEvent, &preLanguageId, [this] { followLanguage(); });
    // Catches up with a change made while this was disabled and had no language listener.
    if (preLanguageId != LanguageMgr::getInst().languageId)
        followLanguage();
    RegisterEvent();
}

void UIBase::onDisable() {
    EventManager::getInst().StopListening(EventConst::languageEvent, &preLanguageId);
    UnRegisterEvent();
}

void UIBase::followLanguage() {
    if (!isInit)
        return;
    preLanguageId = LanguageMgr::getInst().languageId;
    updateLanguage();
}

void UIBase::playClickSound() {
    AudioMgr::getInst().PlayEffect(Sound::kClickUI);
}

UIBase::Action UIBase::withClickSound(Action action) {
    return [action = std::move(action)] {
        playClickSound();
        action();
    };
}

Button& UIBase::connectButton(std::string_view path, Action action) {
    auto& button = child<Button>(path);
    // Removes this component's earlier handler, so binding the same path twice does not run two on
    // one click.
    button.onClick.disconnect(*this);
    button.onClick.connect(*this, std::move(action));
    return button;
}

Toggle& UIBase::connectToggle(std::string_view path, std::function<void(bool)> action) {
    auto& toggle = child<Toggle>(path);
    toggle.onValueChanged.disconnect(*this);
    toggle.onValueChanged.connect(*this, std::move(action));
    return toggle;
}

// The UIListener is added on first use and shared by the calls below, so callbacks of different
// kinds can sit on one node.
void UIBase::OnClickDown(Node& go, PointerAction cb) {
    go.getOrAdd<UIListener>().onClickDown = std::move(cb);
}

void UIBase::OnClickUp(Node& go, PointerAction cb) {
    go.getOrAdd<UIListener>().onClickUp = std::move(cb);
}

void UIBase::OnClickDrag(Node& go, PointerAction cb) {
    go.getOrAdd<UIListener>().onClickDrag = std::move(cb);
}

void UIBase::OnClick(Node& go, PointerAction cb) {
    go.getOrAdd<UIListener>().onClick = std::move(cb);
}

void UIBase::OnClickExit(Node& go, PointerAction cb) {
    go.getOrAdd<UIListener>().onClickExit = std::move(cb);
}

void UIBase::RegisterContinueClick(Node& go, PointerAction cb, float minTimer, float delayTimeDuration) {
    go.getOrAdd<UIListener>().RegisterContinueEvent(std::move(cb), minTimer, delayTimeDuration);
}

void UIBase::StopRegisterContinueClick(Node& go) {
    go.getOrAdd<UIListener>().StopRegisterContinueEvent();
}

Node& UIBase::InstantiateObject(const Node& go, Node& parentTr) {
    Node& copy = instantiate(go, &parentTr);
    // Sets scale and position after parenting, as both are relative to the new parent.
    copy.setLocalScale(1);
    copy.setLocalPosition(Vec3(0));
    return copy;
}

void UIBase::LoadPanelAsset(const Node& assetObject, const std::function<void(Node&)>& doneCallBack, Node& parentTr) {
    Node& panel = InstantiateObject(assetObject, parentTr);
    panel.require<RectTransform>().stretch();
    if (doneCallBack)
        doneCallBack(panel);
}

} // namespace tess
