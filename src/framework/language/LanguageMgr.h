#pragma once

#include "framework/SingletonOfMono.h"

#include <fmt/core.h>

#include <string>

namespace tess {

/// The player's language, and every visible text by its id. A change is announced as EventConst::languageEvent.
class LanguageMgr : public SingletonOfMono<LanguageMgr> {
public:
    static constexpr int kNotChosen = -1;
    static constexpr int kChinese = 0;
    static constexpr int kEnglish = 1;

    /// Kept in the save. Change it with setLanguageId.
    int languageId = kNotChosen;

    /// At the end of the frame, when the save has been read, announces its language, or English if it has none.
    void Init();

    /// English until a language is chosen. An id without a row gives the empty text, and is a problem unless it is 0.
    const std::string& getLanguageTxt(int id) const { return getLanguageTxt(id, languageId); }

    /// A text with its placeholders {0}, {1} ... filled in.
    template <class... Args>
    std::string format(int id, const Args&... args) const {
        return fill(id, languageId, fmt::make_format_args(args...));
    }

    /// The same for a message that may come before the choice, such as one about the save: in the chosen language, or
    /// else in the system's if the game has it, or else in English.
    template <class... Args>
    std::string formatForPlayer(int id, const Args&... args) const {
        return fill(id, playersLanguageId(), fmt::make_format_args(args...));
    }

    void setLanguageId(int id);
    static void switchLanguageEvent();

    /// These two announce nothing.
    void loadSave(int savedId) { languageId = savedId; }
    void clearSave() { languageId = kNotChosen; }

private:
    Routine chooseLanguage();
    const std::string& getLanguageTxt(int id, int language) const;
    int playersLanguageId() const;
    std::string fill(int id, int language, fmt::format_args args) const;
};

/// The text of an id in the current language; with arguments, its placeholders are filled in.
inline const std::string& localised(int id) {
    return LanguageMgr::getInst().getLanguageTxt(id);
}

template <class First, class... Rest>
std::string localised(int id, const First& first, const Rest&... rest) {
    return LanguageMgr::getInst().format(id, first, rest...);
}

} // namespace tess
