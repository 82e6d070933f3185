#include "framework/ui/UIBase.h"

namespace tess {

void UIBase::CheckInit() {
    isInit = true;
    followLanguage();
    RegisterEvent();
}

void UIBase::RegisterEvent() {
    if (!isInit || isRegister || !node().activeSelf())
        return;
    isRegister = true;
    onRegisterEvent();
}

void UIBase::UnRegisterEvent() {
    if (!std::exchange(isRegister, false))
        return;
    EventManager::getInst().StopListening(this);
    onUnRegisterEvent();
}

void UIBase::onEnable() {
    // Under another owner than `this`, so that UnRegisterEvent leaves it alone.
    EventManager::getInst().StartListening(EventConst::languageEvent, &preLanguageId, [this] { followLanguage(); });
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

} // namespace tess
