/*
 * Fills the data set's font folder from fonts installed on the machine and reports the stored path
 * and face name of each slot. Each font is read whole, written under its own file name and then
 * passed to the font check, whose result becomes the face name. The licence texts follow once the
 * fonts are done; a source that cannot be opened ends the run with an exception.
 */
#include "art/FontFiles.h"

#include "core/DataFileRules.h"
#include "core/DataSetError.h"
#include "core/FileStore.h"
#include "art/FontSources.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace datagen {

namespace {

constexpr std::string_view kDirectory = "Resources/zvt/fonts/";

std::vector<std::uint8_t> readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw DataSetError("cannot read " + path + " (run tools/install-deps.sh)");
    }
    // Stream buffer iterators take the raw bytes, whereas formatted reading would skip whitespace
    // values.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies a file into the fonts folder and returns its bytes.
std::vector<std::uint8_t> copy(FileStore& files, std::string_view source, std::string_view name, FileKind kind)
{
    std::vector<std::uint8_t> bytes = readWhole(std::string(source));
    files.write(std::string(kDirectory) + std::string(name), bytes, kind);
    return bytes;
}

}  // namespace

FontSet FontSet::store(FileStore& files)
{
    using namespace fontsources;
    struct Slot {
        std::string_view directory;
        std::string_view file;
    };
    // The position in this table is the slot number, shared by `files` and `faceNames`, so
    // reordering the rows changes which font a slot gets.
    const std::array<Slot, kSlots> slots{{
        {kDejaVuDirectory, kSansMono},
        {kDejaVuDirectory, kSerif},
        {kDejaVuDirectory, kSans},
        {kDsegDirectory, kLed},
        {kDejaVuDirectory, kCondensedBold},
    }};
    FontSet set;
    for (std::size_t i = 0; i < kSlots; ++i) {
        const std::vector<std::uint8_t> bytes =
            copy(files, std::string(slots[i].directory) + std::string(slots[i].file), slots[i].file, FileKind::Font);
        set.files[i] = std::string(kDirectory) + std::string(slots[i].file);
        set.faceNames[i] = DataFileRules::checkFont(set.files[i], bytes);
    }
    copy(files, kDejaVuLicence, "LICENSE-DejaVu.txt", FileKind::Document);
    copy(files, kDsegLicence, "LICENSE-DSEG.txt", FileKind::Document);
    return set;
}

}  // namespace datagen
