#pragma once

#include "core/Geometry.h"

#include <string_view>
#include <vector>

namespace datagen {

class Configuration;
struct Studio;

// What the roulette and sic bo tables' action is called: the button's caption and its bar.
enum class TableAction {
    Spin,
    Shake
};

// What differs between the layout tables that share a Gamebar.
struct LayoutTable {
    std::string_view name;  // the configuration and its key prefix: "Roulette", "Sicbo"
    TableAction action = TableAction::Spin;
    std::string_view directory;  // the table's pictures, e.g. "Resources/roulette/"
    int controlTop = 388;        // the control row (Gamebar, bars) stands from here, kControlHeight high
    Rect captions;               // the caption labels' column: one line of kCaptionHeight each from its top
    Point winStack;              // where the win's chips stand: the bottom centre of their stack
    Point dealerHide;            // where lost chips slide away to
    int placedChip = 22;         // the diameter of a chip placed on a spot
};

// One bet spot of a layout table: where its chips stand and what takes its clicks.
struct BetSpot {
    int number = 0;             // 1..N, as the table's engine numbers its spots
    Point chip;                 // the centre of the spot's first chip
    int rank = 0;               // its click area's layer above the other areas: the smaller spots higher
    Rect area;                  // the click area's bounds
    std::vector<Point> region;  // a hit polygon in screen coordinates when the bounds are not the shape
};

// The part of the roulette and sic bo configurations that their screens share: the Gamebar
// with its chips and its two buttons, the four button bars around it, the pictures of placed
// chips, the win stack, the captions and limit texts, the layer and id plan of the spots, the
// version of the table's protocol and the common sounds.
class LayoutTableData {
public:
    static constexpr int kControlHeight = 48;
    static constexpr int kCaptionHeight = 16;
    static constexpr int kChipPlacesPerSpot = 5;
    // Layers of the table's ZContainer. A spot's chips lie on kSpotChipLayer + (number - 1) *
    // kChipPlacesPerSpot upwards; its click area on kSpotAreaLayer + rank, above every chip so
    // that a stack never hides its spot. Tables put their own pictures below kSpotChipLayer.
    static constexpr int kSpotChipLayer = 1000;
    static constexpr int kMarkerLayer = 1900;
    static constexpr int kSpotAreaLayer = 2000;
    static constexpr int kWinStackLayer = 2900;
    static constexpr int kGamebarLayer = 3000;
    static constexpr int kContinueLayer = 3200;
    // Layers of the overlays a table shows over its layout (close-ups, dice), above all the above.
    static constexpr int kOverlayLayer = 3300;

    static void make(const Studio& studio, Configuration& config, const LayoutTable& table);
    // The keys of one spot: its chip layers and place, its click area and the area's layer.
    static void spot(Configuration& config, const LayoutTable& table, const BetSpot& spot);
};

}  // namespace datagen
