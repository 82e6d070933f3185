/*
 * Looks up texts by id and language, and announces the language in use. Init() defers the choice
 * to the end of the frame; setLanguageId() then stores it and raises languageEvent, on which
 * listeners fetch their texts again. Formatting goes through fill(), which works on the same
 * lookup.
 */
#include "framework/language/LanguageMgr.h"

#include "framework/events/EventManager.h"
#include "framework/resources/ResourcesMgr.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace tess {

TESS_COMPONENT(LanguageMgr);

void LanguageMgr::Init() {
    startRoutine(chooseLanguage());
    log::info(">>>>>>>>>>>>>>>LanguageMgr Init:");
}

Routine LanguageMgr::chooseLanguage() {
    co_await endOfFrame();
    // A saved language goes through setLanguageId() too, so that texts already on show are
    // refreshed.
    setLanguageId(languageId == kNotChosen ? kEnglish : languageId);
}

const std::string& LanguageMgr::getLanguageTxt(int id, int language) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNoText;
    // Any language other than kChinese reads the English column, including kNotChosen, whose -1
    // would be no valid index.
    if (const LanguageInfo* row = ResourcesMgr::getInst().GetLanguageData().getConfigByID(id))
        return row->languageLst[language == kChinese ? kChinese : kEnglish];
    if (id != 0)
        log::problem("there is no text {}", id);
    return kNoText;
}

int LanguageMgr::playersLanguageId() const {
    if (languageId != kNotChosen)
        return languageId;
    // The system names its language as DeviceInfo does: "ChineseSimplified", "ChineseTraditional", "English", ...
    return platform().device().language.starts_with("Chinese") ? kChinese : kEnglish;
}

std::string LanguageMgr::fill(int id, int language, fmt::format_args args) const {
    const std::string& pattern = getLanguageTxt(id, language);
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error& error) {
        log::problem("text {}: {}", id, error.what());
        // A pattern that does not fit its arguments, such as one with {1} when a single argument
        // was given, is shown unfilled instead of throwing into the caller.
        return pattern;
    }
}

void LanguageMgr::setLanguageId(int id) {
    languageId = id;
    switchLanguageEvent();
}

void LanguageMgr::switchLanguageEvent() {
    EventManager::getInst().TriggerEvent(EventConst::languageEvent);
}

} // namespace tess
