#pragma once

#include "art/Artwork.h"
#include "art/Canvas.h"
#include "art/Colour.h"

#include <string>
#include <string_view>
#include <vector>

namespace datagen {

class FileStore;
class Lettering;

// The colours and lettering of one chip value.
struct ChipLook {
    int cents;
    std::string label;
    Colour base;
    Colour inserts;
    Colour lettering;
};

// The pictures of one chip value: top view for the chip bar (with the frames of its selection
// animation), side view for stacks, a small top view for chips placed on spots.
struct ChipPictures {
    int cents = 0;
    std::string top;
    std::string side;
    std::string small;
    FrameArt selection;  // frame 0 resting, the last frame lifted and glowing
};

// The pictures of one metal coin value for the machines: top and side view.
struct CoinPictures {
    int cents = 0;
    std::string top;
    std::string side;
};

struct ChipSet {
    std::vector<ChipPictures> chips;  // by value, lowest first
    std::vector<CoinPictures> coins;
    Size topSize;
    Size sideSize;
    int thickness = 0;      // pixels a chip adds to a stack
    const ChipPictures& chip(int cents) const;
};

// Casino chips (clay colours with edge inserts and a printed inlay) and gold coins.
class ChipArt {
public:
    static constexpr int kSelectionFrames = 5;

    explicit ChipArt(const Lettering& lettering) : lettering_(lettering) {}

    ChipSet store(FileStore& files, std::string_view directory) const;
    static const std::vector<ChipLook>& looks();

    // A chip seen from above in a square of `size`; `lift` from 0 (resting) to 1 (selected)
    // adds the glow and raises it.
    Canvas top(const ChipLook& look, int size, double lift) const;
    Canvas side(const ChipLook& look, Size size, int edge) const;
    Canvas coinTop(int cents, int size) const;
    Canvas coinSide(Size size, int edge) const;

private:
    enum class Inlay { Lettered, Plain };
    void face(cairo_t* cr, const ChipLook& look, double radius, Inlay inlay) const;

    const Lettering& lettering_;
};

}  // namespace datagen
