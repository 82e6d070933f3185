/*
 * Ties a node's text or image to a language id. While enabled with an id other than 0, a component
 * listens for languageEvent and refreshes itself through updateLanguage(), once on enabling and
 * again on each announcement.
 */
#include "framework/language/LanguageBase.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/language/LanguageMgr.h"

namespace tess {

TESS_COMPONENT_AS(LanguageTxt, "Caption");
TESS_COMPONENT(LanguageImage);

void LanguageBase::describe(Attributes& attributes) {
    attributes.add("id", &LanguageBase::keyID, &LanguageBase::setKeyID);
}

void LanguageBase::setKeyID(int textId) {
    id = textId;
    // An inactive component just stores the id; onEnable() applies it later.
    if (!isActiveAndEnabled())
        return;
    // Unsubscribing first keeps a changed id from adding a second listener. If the new id is 0,
    // the component ends up with none.
    onDisable();
    onEnable();
}

void LanguageBase::onEnable() {
    if (id == 0)
        return;
    EventManager::getInst().StartListening(EventConst::languageEvent, this, &LanguageBase::updateLanguage);
    updateLanguage();
}

void LanguageBase::onDisable() {
    EventManager::getInst().StopListening(EventConst::languageEvent, this);
}

void LanguageTxt::describe(Attributes& attributes) {
    LanguageBase::describe(attributes);
    attributes.needs<Text>();
}

void LanguageTxt::updateLanguage() {
    node().require<Text>().setText(localised(keyID()));
}

void LanguageImage::describe(Attributes& attributes) {
    LanguageBase::describe(attributes);
    attributes.needs<Image>();
}

void LanguageImage::updateLanguage() {
    auto& image = node().require<Image>();
    image.setSprite(Sprite::load(localised(keyID())));
    // Follows setSprite(), because the size comes from the new sprite.
    image.setNativeSize();
}

} // namespace tess
