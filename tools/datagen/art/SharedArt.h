#pragma once

#include "art/Artwork.h"
#include "art/CardArt.h"
#include "art/ChipArt.h"
#include "art/IconArt.h"
#include "core/ToolkitKeys.h"

#include <string>

namespace datagen {

class FileStore;
class Lettering;

// The picture families every screen draws on, made once.
struct SharedArt {
    CardSet tableCards;
    CardSet machineCards;
    ChipSet chips;

    // Button skins by use.
    ButtonSkin textWide;      // long captions (gold)
    ButtonSkin text;          // short captions (gold)
    ButtonSkin select;        // one of a group, glowing while chosen (black)
    ButtonSkin start;         // play and download (green, large)
    ButtonSkin action;        // table actions by colour
    ButtonSkin actionRed;
    ButtonSkin actionBlue;
    ButtonSkin actionBlack;
    ButtonSkin actionGold;
    Size textWideSize;
    Size textSize;
    Size selectSize;
    Size startSize;
    Size actionSize;

    CompoundArt dialog;       // modal dialogs and panels
    CompoundArt glass;        // translucent panels over the tables
    CompoundArt paper;        // tooltips
    CompoundArt entry;        // text entry fields
    std::string rule;         // a gold separator
    int ruleWidth = 0;

    // Scroll and progress bars.
    ButtonSkin scrollUp;
    ButtonSkin scrollDown;
    int scrollWidth = 0;
    std::string scrollTrack;
    std::string thumbBegin;
    std::string thumbCenter;
    std::string thumbEnd;
    std::string progressFree;
    std::string progressFilled;

    FrameArt spinner;
    CursorArt arrowCursor;
    CursorArt waitCursor;
    CursorArt handCursor;
    std::string windowIcon;
    std::string whiteSpot;    // the text caret

    enum class BarDirection { Horizontal, Vertical };
    // A scroll bar in this art at `component`'s place; a vertical bar has its value-down button
    // at the top. The caller sets the values.
    ScrollbarKeys scrollbar(ComponentKeys component, BarDirection direction) const;

    static SharedArt make(FileStore& files, const Lettering& lettering);
};

}  // namespace datagen
