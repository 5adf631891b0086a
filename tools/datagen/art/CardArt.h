#pragma once

#include "art/Canvas.h"
#include "core/Geometry.h"

#include <array>
#include <string>
#include <string_view>

namespace datagen {

class FileStore;
class Lettering;

// One deck's pictures: the 52 faces by card code ((suit - 1) x 13 + rank - 1, suits hearts,
// spades, diamonds, clubs, ranks ace to king), the joker and the back.
struct CardSet {
    std::array<std::string, 52> faces;
    std::string joker;
    std::string back;
    Size size;
};

// Playing cards: pips laid out as on real cards, court letters in framed panels, corner indexes.
class CardArt {
public:
    static constexpr int kCards = 52;
    static constexpr int kRanks = 13;

    explicit CardArt(const Lettering& lettering) : lettering_(lettering) {}

    CardSet store(FileStore& files, std::string_view directory, Size size) const;

    Canvas face(int code, Size size) const;
    Canvas joker(Size size) const;
    Canvas back(Size size) const;

private:
    void blank(const Canvas& canvas) const;
    void corners(const Canvas& canvas, std::string_view rank, int suit) const;
    void pips(const Canvas& canvas, int rank, int suit) const;
    void court(const Canvas& canvas, std::string_view letter, int suit) const;

    const Lettering& lettering_;
};

}  // namespace datagen
