/*
 * Translates SDL's key codes into the game's keys, and key names into SDL's codes. Letters, digits
 * and function keys are mapped by their distance from the first of their run, the others one by
 * one.
 */
#include "platform/Key.h"

#include <SDL.h>

namespace tess {
namespace {

// Relies on Key listing each run in SDL's order without gaps: SDLK_c is 2 past SDLK_a, which gives
// Key::C.
Key after(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

} // namespace

std::optional<Key> keyOfCode(int code) {
    if (code >= SDLK_a && code <= SDLK_z)
        return after(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9)
        return after(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return after(Key::F1, code - SDLK_F1);
    switch (code) {
    case SDLK_SPACE: return Key::Space;
    // Both Enter keys become one Key, so the game cannot tell them apart.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    default: return std::nullopt;
    }
}

std::optional<int> keyCodeNamed(const std::string& name) {
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    // A code returned here need not have a Key: keyOfCode() may still answer nothing for it.
    if (code == SDLK_UNKNOWN)
        return std::nullopt;
    return code;
}

} // namespace tess
