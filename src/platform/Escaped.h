#pragma once

#include <string>
#include <string_view>

namespace tess::log {

/// Text from outside the game, such as a server's reply or a string of a saved file, made fit for a line of the log:
/// its control characters are written as escapes (\n, \r, \t, \x1b), so that it can begin no line of its own.
/// Everything else, UTF-8 included, stays as it is. The game's own messages need none of this.
std::string escaped(std::string_view text);

} // namespace tess::log
