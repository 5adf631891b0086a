/*
 * Starts FreeType and shares the instance; its destructor shuts FreeType down once the last holder
 * lets go.
 */
#include "platform/FreeTypeLibrary.h"

namespace zvt::platform {

std::shared_ptr<FreeTypeLibrary> FreeTypeLibrary::create()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return nullptr;
    }
    return std::make_shared<FreeTypeLibrary>(Key{}, library);
}

FreeTypeLibrary::~FreeTypeLibrary() { FT_Done_FreeType(library_); }

}  // namespace zvt::platform
