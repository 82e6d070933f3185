/*
 * Writes to stderr first, since the message box holds the caller up until the player closes it.
 */
#include "platform/Message.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace tess {

void showMessage(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    if (!::isatty(STDERR_FILENO) && std::getenv("XDG_CURRENT_DESKTOP"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Tessavine", text.c_str(), nullptr);
}

} // namespace tess
