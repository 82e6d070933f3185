#pragma once

#include "import/Sheet.h"

#include <string_view>

namespace tess {

/// Parses comma-separated UTF-8 text, quoted as in RFC 4180. So that a row can stay on one line, the two characters
/// `\n` stand for a line feed. Throws std::runtime_error for a quote that is never closed.
Sheet parseCsv(std::string_view text);

} // namespace tess
