#pragma once

#include "engine/scene/Component.h"

namespace tess {

/// Keeps something on its node in the current language, by the text id in its attribute `id`. With the id 0 it
/// leaves that to code.
class LanguageBase : public Component {
public:
    static void describe(Attributes& attributes);

    int keyID() const { return id; }
    void setKeyID(int textId);

    void onEnable() final;
    void onDisable() final;

private:
    virtual void updateLanguage() = 0;

    int id = 0;
};

/// `<Caption name="Title" id="4801"/>`: a Text, whose attributes it takes, that shows a row of the language table.
class LanguageTxt : public LanguageBase {
public:
    static void describe(Attributes& attributes);

private:
    void updateLanguage() override;
};

/// An Image, whose attributes it takes, that shows at its own size the sprite whose path is a row of that table.
class LanguageImage : public LanguageBase {
public:
    static void describe(Attributes& attributes);

private:
    void updateLanguage() override;
};

} // namespace tess
