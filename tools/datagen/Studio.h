#pragma once

namespace datagen {

class FileStore;
class KeyRegistry;
class Lettering;
struct FontSet;
struct SharedArt;
struct SoundSet;

// What every part of the data set is made with: the file store, the key registry, the
// typefaces, and the shared fonts, sounds and picture families.
struct Studio {
    FileStore& files;
    KeyRegistry& registry;
    const Lettering& lettering;
    const FontSet& fonts;
    const SoundSet& sounds;
    const SharedArt& art;
};

}  // namespace datagen
