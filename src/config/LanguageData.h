#pragma once

#include "config/rows/LanguageInfo.h"

#include <unordered_map>
#include <vector>

namespace tess {

/// The table of texts. Unlike the other tables it hands out its own rows, which it indexes at the first lookup.
class LanguageData {
public:
    std::vector<LanguageInfo> languageAllData;

    /// The first row with that id, or null; a missing id is not logged.
    const LanguageInfo* getConfigByID(int id) const;

    std::vector<LanguageInfo>& rows() { return languageAllData; }
    const std::vector<LanguageInfo>& rows() const { return languageAllData; }

private:
    mutable std::unordered_map<int, std::size_t> languageDic;
};

} // namespace tess
