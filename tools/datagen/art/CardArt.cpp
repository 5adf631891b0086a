/*
 * Draws playing cards with cairo and writes them out as PNG files. Storing a deck goes through the
 * card codes in order, draws each face on a fresh canvas, adds the joker and the back, and returns
 * the file names as a set. A face starts from the blank card, gets its corner indexes and then
 * either pips or a framed court letter. Positions are mostly fractions of the canvas size, so the
 * same numbers serve different card sizes.
 */
#include "art/CardArt.h"

#include "core/FileStore.h"
#include "art/Lettering.h"
#include "art/Shapes.h"
#include "art/Theme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace datagen {

namespace {

constexpr std::array<std::string_view, 13> kRankNames{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr int kJack = 11;

// Suits count from 0 here, as code / 13 gives them: hearts (0) and diamonds (2) are red, spades
// (1) and clubs (3) are not.
bool isRed(int suit)
{
    return suit == 0 || suit == 2;
}

Colour suitColour(int suit)
{
    return isRed(suit) ? theme::kCardRed : theme::kInk;
}

struct Pip {
    double x;  // 0 left column, 0.5 middle, 1 right column
    double y;  // 0 top row, 1 bottom row
};

// Gives pip positions as fractions of the pip area, for ranks 2 to 10 only. The ace and the court
// cards are drawn elsewhere, and any rank without a case of its own gets the layout of the ten.
std::vector<Pip> pipLayout(int rank)
{
    const std::vector<Pip> four{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const std::vector<Pip> six{{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    const std::vector<Pip> eightSides{{0, 0}, {1, 0}, {0, 1.0 / 3}, {1, 1.0 / 3}, {0, 2.0 / 3}, {1, 2.0 / 3}, {0, 1}, {1, 1}};
    std::vector<Pip> pips;
    switch (rank) {
    case 2:
        return {{0.5, 0}, {0.5, 1}};
    case 3:
        return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4:
        return four;
    case 5:
        pips = four;
        pips.push_back({0.5, 0.5});
        return pips;
    case 6:
        return six;
    case 7:
        pips = six;
        // A height of 0.25 is midway between the first two rows of the six, at 0 and 0.5. The
        // seven has this one extra pip, so it is the layout that looks different upside down.
        pips.push_back({0.5, 0.25});
        return pips;
    case 8:
        pips = six;
        pips.push_back({0.5, 0.25});
        pips.push_back({0.5, 0.75});
        return pips;
    case 9:
        pips = eightSides;
        pips.push_back({0.5, 0.5});
        return pips;
    default:
        pips = eightSides;
        // The side rows stand at 0, 1/3, 2/3 and 1, so 1/6 and 5/6 fall midway between the outer
        // pairs of rows.
        pips.push_back({0.5, 1.0 / 6});
        pips.push_back({0.5, 5.0 / 6});
        return pips;
    }
}

// Draws `draw` rotated half a turn about the card's centre.
template <typename Draw>
void upsideDown(const Canvas& canvas, Draw draw)
{
    // The three transforms together send (x, y) to (width - x, height - y): on a card 100 wide and
    // 140 high, (14, 16) lands on (86, 124). The save and restore keep the rotation, and any
    // colour set by the callback, from reaching later drawing.
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, canvas.width() / 2.0, canvas.height() / 2.0);
    cairo_rotate(cr, std::numbers::pi);
    cairo_translate(cr, -canvas.width() / 2.0, -canvas.height() / 2.0);
    draw();
    cairo_restore(cr);
}

}  // namespace

void CardArt::blank(const Canvas& canvas) const
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const double radius = w * 0.08;
    // The half-pixel inset centres the one-pixel outline on pixel centres, so its straight edges
    // fill whole pixels instead of blurring over two. Outside the rounded corners the canvas stays
    // transparent.
    shapes::roundedRectangle(cr, 0.5, 0.5, w - 1, h - 1, radius);
    shapes::verticalGradient(cr, 0, h, theme::kWhite, Colour::hex(0xF2F0EA));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, Colour::hex(0x8E8E8E));
    cairo_stroke(cr);
}

// Draws the rank with its suit below it in the top left corner, then the same pair half a turn
// round in the bottom right.
void CardArt::corners(const Canvas& canvas, std::string_view rank, int suit) const
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const double indexX = w * 0.14;
    const double rankSize = h * (rank.size() > 1 ? 0.15 : 0.17);
    const auto draw = [&] {
        shapes::setColour(cr, suitColour(suit));
        cairo_save(cr);
        if (rank.size() > 1) {
            // "10" keeps the corner's width by standing closer.
            cairo_translate(cr, indexX, h * 0.115);
            // Scaling between the two shifts narrows the text about its own centre line. Without
            // them the scale would also pull the index towards the left edge.
            cairo_scale(cr, 0.78, 1.0);
            cairo_translate(cr, -indexX, -h * 0.115);
        }
        lettering_.centred(cr, Lettering::Face::CondensedBold, rankSize, rank, indexX, h * 0.115);
        cairo_restore(cr);
        // The path is not part of what cairo_restore brings back, so the suit starts from an
        // explicitly empty one.
        cairo_new_path(cr);
        shapes::suit(cr, suit, indexX, h * 0.255, h * 0.105);
        cairo_fill(cr);
    };
    draw();
    upsideDown(canvas, draw);
}

// Draws one large suit sign for an ace, larger still for the ace of spades, and otherwise one sign
// for each place in the layout. Court ranks must not come here, since they would get ten pips.
void CardArt::pips(const Canvas& canvas, int rank, int suit) const
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    shapes::setColour(cr, suitColour(suit));
    if (rank == 1) {
        const double size = h * (suit == 1 ? 0.44 : 0.34);
        cairo_new_path(cr);
        shapes::suit(cr, suit, w / 2, h / 2, size);
        cairo_fill(cr);
        return;
    }
    const double left = w * 0.3;
    const double right = w * 0.7;
    const double top = h * 0.19;
    const double bottom = h * 0.81;
    const double size = h * 0.125;
    for (const Pip& pip : pipLayout(rank)) {
        // Maps the layout fractions onto the area between 30% and 70% of the width and 19% and 81%
        // of the height. On a card 200 high, a pip at 0.25 lies at 38 + 124 x 0.25 = 69.
        const double x = left + (right - left) * pip.x;
        const double y = top + (bottom - top) * pip.y;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Pips below the middle stand on their heads, as on real cards; those exactly at 0.5 stay
        // upright. Moving the origin to the pip first makes it turn about its own centre.
        if (pip.y > 0.5) {
            cairo_rotate(cr, std::numbers::pi);
        }
        cairo_new_path(cr);
        shapes::suit(cr, suit, 0, 0, size);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Draws a double frame, then the suit sign with an ornament under it in both halves, and last the
// letter, once and upright, in the middle. The jack's ornament is a star, that of the other
// letters a crown.
void CardArt::court(const Canvas& canvas, std::string_view letter, int suit) const
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const double x = w * 0.27;
    const double y = h * 0.13;
    const double fw = w - 2 * x;
    const double fh = h - 2 * y;
    cairo_rectangle(cr, x, y, fw, fh);
    shapes::verticalGradient(cr, y, fh, Colour::hex(0xFFF3C4), Colour::hex(0xF1D98A));
    cairo_fill_preserve(cr);
    // The lower limit keeps the line visible on small cards: at a width of 40, 2% would be only
    // 0.8 pixels, so 1.0 is used.
    cairo_set_line_width(cr, std::max(1.0, w * 0.02));
    shapes::setColour(cr, theme::kGoldDark);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + w * 0.035, y + w * 0.035, fw - w * 0.07, fh - w * 0.07);
    cairo_set_line_width(cr, std::max(0.6, w * 0.01));
    shapes::setColour(cr, suitColour(suit));
    cairo_stroke(cr);
    const auto half = [&] {
        shapes::setColour(cr, suitColour(suit));
        cairo_new_path(cr);
        shapes::suit(cr, suit, w / 2, h * 0.24, h * 0.1);
        cairo_fill(cr);
        cairo_save(cr);
        const double crownY = h * 0.335;
        shapes::setColour(cr, theme::kGoldDark);
        cairo_new_path(cr);
        if (letter == "J") {
            shapes::star(cr, w / 2, crownY, h * 0.035, h * 0.015);
        } else {
            cairo_move_to(cr, w / 2 - w * 0.12, crownY + h * 0.02);
            cairo_line_to(cr, w / 2 - w * 0.12, crownY - h * 0.02);
            cairo_line_to(cr, w / 2 - w * 0.06, crownY + h * 0.0);
            cairo_line_to(cr, w / 2, crownY - h * 0.03);
            cairo_line_to(cr, w / 2 + w * 0.06, crownY + h * 0.0);
            cairo_line_to(cr, w / 2 + w * 0.12, crownY - h * 0.02);
            cairo_line_to(cr, w / 2 + w * 0.12, crownY + h * 0.02);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    };
    half();
    upsideDown(canvas, half);
    shapes::setColour(cr, suitColour(suit));
    lettering_.centred(cr, Lettering::Face::SerifBold, h * 0.3, letter, w / 2, h / 2);
}

// Expects a code from 0 to 51. Code 23, for example, gives suit 23 / 13 = 1 and rank 23 % 13 + 1 =
// 11, the jack of spades, which goes to the court drawing.
Canvas CardArt::face(int code, Size size) const
{
    Canvas canvas(size.width, size.height);
    blank(canvas);
    const int suit = code / kRanks;
    const int rank = code % kRanks + 1;
    const std::string_view name = kRankNames[static_cast<std::size_t>(rank - 1)];
    corners(canvas, name, suit);
    if (rank >= kJack) {
        court(canvas, name, suit);
    } else {
        pips(canvas, rank, suit);
    }
    return canvas;
}

Canvas CardArt::joker(Size size) const
{
    Canvas canvas(size.width, size.height);
    blank(canvas);
    cairo_t* cr = canvas.cr();
    const double w = size.width;
    const double h = size.height;
    // The word runs down the edge one letter at a time, from 8% to 38% of the height, so it stays
    // clear of its rotated copy in the opposite corner.
    const auto index = [&] {
        shapes::setColour(cr, theme::kCardRed);
        constexpr std::string_view kLetters = "JOKER";
        for (std::size_t i = 0; i < kLetters.size(); ++i) {
            lettering_.centred(cr, Lettering::Face::CondensedBold, h * 0.085, kLetters.substr(i, 1), w * 0.12,
                               h * (0.08 + 0.075 * static_cast<double>(i)));
        }
    };
    index();
    upsideDown(canvas, index);
    constexpr std::array<Colour, 5> kRays{Colour::hex(0xC8102E), Colour::hex(0x1F4FB5), Colour::hex(0xE3A21A),
                                          Colour::hex(0x1E8C45), Colour::hex(0x7B2BA3)};
    // Ten wedges start every 36 degrees and are 18 wide, leaving equal gaps. Five colours over ten
    // wedges give opposite ones, such as 0 and 5, the same colour. The star drawn afterwards
    // covers the point where they meet.
    for (int i = 0; i < 10; ++i) {
        const double angle = i * std::numbers::pi / 5;
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2, h / 2);
        cairo_arc(cr, w / 2, h / 2, h * 0.3, angle, angle + std::numbers::pi / 10);
        cairo_close_path(cr);
        shapes::setColour(cr, kRays[static_cast<std::size_t>(i) % kRays.size()].withAlpha(200));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    shapes::star(cr, w / 2, h / 2, h * 0.17, h * 0.07);
    shapes::setColour(cr, theme::kGold);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, theme::kGoldDark);
    cairo_stroke(cr);
    return canvas;
}

Canvas CardArt::back(Size size) const
{
    Canvas canvas(size.width, size.height);
    cairo_t* cr = canvas.cr();
    const double w = size.width;
    const double h = size.height;
    shapes::roundedRectangle(cr, 0.5, 0.5, w - 1, h - 1, w * 0.08);
    shapes::setColour(cr, theme::kWhite);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, Colour::hex(0x8E8E8E));
    cairo_stroke(cr);
    const double margin = w * 0.08;
    shapes::roundedRectangle(cr, margin, margin, w - 2 * margin, h - 2 * margin, w * 0.05);
    shapes::verticalGradient(cr, margin, h - 2 * margin, Colour::hex(0x9E1B2E), Colour::hex(0x6A0E1C));
    cairo_fill_preserve(cr);
    // The clip holds the lattice inside the panel, whose path was kept by the fill. Drawing under
    // a clip can only narrow it further, so the saved state is what frees the medallion and the
    // letter from it.
    cairo_save(cr);
    cairo_clip(cr);
    // A lattice of fine gold lines.
    shapes::setColour(cr, theme::kGold.withAlpha(150));
    cairo_set_line_width(cr, std::max(0.6, w * 0.012));
    const double step = w * 0.12;
    // Each line moves h sideways over the height h, so it runs at 45 degrees. Starting at -h lets
    // lines that begin left of the card still cross it.
    for (double d = -h; d < w + h; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w * 0.26, h * 0.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // The unit circle becomes an ellipse through the scale. Restoring before the stroke keeps the
    // ellipse but gives its outline an even width all round.
    cairo_restore(cr);
    shapes::setColour(cr, Colour::hex(0x5A0A16));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.0, w * 0.025));
    shapes::setColour(cr, theme::kGold);
    cairo_stroke(cr);
    shapes::setColour(cr, theme::kGoldLight);
    lettering_.centred(cr, Lettering::Face::SerifBold, h * 0.22, "T", w / 2, h / 2);
    return canvas;
}

// Writes 54 pictures below the directory. The place of a name in the faces is its card code, and
// the number in the file name is the same code with two digits, so code 7 becomes card07.png.
CardSet CardArt::store(FileStore& files, std::string_view directory, Size size) const
{
    CardSet set;
    set.size = size;
    const std::string base(directory);
    for (int code = 0; code < kCards; ++code) {
        char name[16];
        std::snprintf(name, sizeof name, "card%02d.png", code);
        set.faces[static_cast<std::size_t>(code)] = base + "/" + name;
        files.write(set.faces[static_cast<std::size_t>(code)], face(code, size).png(), FileKind::Image);
    }
    set.joker = base + "/joker.png";
    files.write(set.joker, joker(size).png(), FileKind::Image);
    set.back = base + "/back.png";
    files.write(set.back, back(size).png(), FileKind::Image);
    return set;
}

}  // namespace datagen
