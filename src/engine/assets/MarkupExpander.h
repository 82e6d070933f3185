#pragma once

#include "engine/assets/Markup.h"

#include <string_view>

namespace tess {

/// The root element of an XML asset with its imports, styles, macros and includes written out, as
/// docs/templates.md describes them. `path` has no ".xml". Throws AssetError.
Markup readExpandedMarkup(std::string_view path);

} // namespace tess
