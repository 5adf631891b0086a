/*
 * Produces the data set in order of dependency: fonts, sounds and shared artwork first, since they
 * go into the Studio that is handed to the screen makers, and the manifest last. The makers share
 * one file store and one key registry, and the summary is counted from these two.
 */
#include "DataSet.h"

#include "screens/BlackJackTable.h"
#include "art/FontFiles.h"
#include "art/Lettering.h"
#include "screens/LoginScreen.h"
#include "screens/MainData.h"
#include "screens/MainMenuScreen.h"
#include "screens/RouletteTable.h"
#include "core/Manifest.h"
#include "art/SharedArt.h"
#include "screens/SicboTable.h"
#include "sound/SoundBank.h"
#include "Studio.h"
#include "screens/ToolkitData.h"

namespace datagen {

DataSet::DataSet(std::filesystem::path directory) : files_(std::move(directory)) {}

DataSet::Summary DataSet::generate()
{
    const Lettering lettering;
    const FontSet fonts = FontSet::store(files_);
    const SoundSet sounds = SoundSet::make(files_);
    const SharedArt art = SharedArt::make(files_, lettering);
    const Studio studio{files_, keys_, lettering, fonts, sounds, art};
    MainData::make(studio);
    ToolkitData::make(studio);
    LoginScreen::make(studio);
    MainMenuScreen::make(studio);
    BlackJackTable::make(studio);
    RouletteTable::make(studio);
    SicboTable::make(studio);
    // Must stay after the makers, because a file stored later would be missing from the manifest.
    Manifest::store(files_);

    Summary summary;
    summary.files = files_.entries().size();
    for (const FileStore::Entry& entry : files_.entries()) {
        // The size is read back from disk, so an entry without its file makes file_size() throw.
        summary.bytes += std::filesystem::file_size(files_.root() / entry.name);
    }
    summary.keys = keys_.keys().size();
    return summary;
}

}  // namespace datagen
