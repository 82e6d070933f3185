#pragma once

#include "config/Record.h"

#include <array>
#include <string>

namespace tess {

/// One text in both languages.
struct LanguageInfo {
    int Id = 0;
    std::array<std::string, 2> languageLst; ///< Chinese, then English: a column each.

    TESS_RECORD(LanguageInfo, Id, languageLst)
};

} // namespace tess
