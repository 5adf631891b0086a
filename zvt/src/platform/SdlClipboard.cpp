/*
 * Reads and writes the desktop clipboard through SDL.
 */
#include "platform/SdlClipboard.h"

#include <SDL.h>

namespace zvt::platform {

std::optional<std::string> SdlClipboard::text()
{
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return std::nullopt;
    }
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return std::nullopt;
    }
    // Copied first, because SDL's buffer has to be given back with SDL_free.
    std::string result(text);
    SDL_free(text);
    return result;
}

// The copy supplies the terminating null that a view may lack.
bool SdlClipboard::setText(std::string_view utf8) { return SDL_SetClipboardText(std::string(utf8).c_str()) == 0; }

}  // namespace zvt::platform
