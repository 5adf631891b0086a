#pragma once

#include "art/Artwork.h"
#include "art/Canvas.h"

#include <string_view>

namespace datagen {

class FileStore;

// Cuts pictures into compound-bitmap pieces and stores them.
class NineSlice {
public:
    // Writes the nine pieces of `picture` as `<base>_<piece>.png`; pieces of no area are left out.
    static CompoundArt store(FileStore& files, const Canvas& picture, Insets insets, std::string_view base);
    // Writes `picture` whole as `<base>.png`, to be drawn stretched.
    static CompoundArt storeSingle(FileStore& files, const Canvas& picture, std::string_view base);
};

}  // namespace datagen
