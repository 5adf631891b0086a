/*
 * Shows an error in SDL's simple message box, which blocks until the user closes it.
 */
#include "platform/SdlMessageBox.h"

#include <SDL.h>

namespace zvt::platform {

bool SdlMessageBox::showError(const std::string& title, const std::string& text)
{
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace zvt::platform
