/*
 * Finds a text's row through a map from its id to its position in the list.
 */
#include "config/LanguageData.h"

namespace tess {

const LanguageInfo* LanguageData::getConfigByID(int id) const {
    // try_emplace keeps the first position when an id is repeated. A filled index is not built
    // again, so the rows must be complete before the first lookup.
    if (languageDic.empty())
        for (std::size_t index = 0; index < languageAllData.size(); ++index)
            languageDic.try_emplace(languageAllData[index].Id, index);

    const auto found = languageDic.find(id);
    return found != languageDic.end() ? &languageAllData[found->second] : nullptr;
}

} // namespace tess
