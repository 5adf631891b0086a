/*
 * Measures and draws a run of UTF-16 text with a scalable font file, blending FreeType's grey
 * coverage into a 32-bit surface. open loads the face and fixes its size through setCellHeight,
 * which has to happen before a glyph is rendered. measure and draw walk the text by code point and
 * take each shape from glyph, which renders it on first use and keeps it in glyphs_. Slant and
 * extra weight are applied to the outline inside render, so cached shapes already carry them,
 * while the underline is drawn once for the whole run.
 */
#include "platform/TrueTypeFont.h"

#include "platform/FreeTypeLibrary.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace zvt::platform {

namespace {

constexpr FT_Long kSubpixels = 64;  // 26.6 fixed point
// The slant of synthesised italics, about 12 degrees, in 16.16.
constexpr FT_Fixed kItalicShear = 0x0366A;
constexpr FT_Fixed kFixedOne = 0x10000;
// Synthesised bold widens each stroke by this fraction of the size.
constexpr FT_Long kBoldDivisor = 24;
constexpr std::uint32_t kMaxCoverage = 255;
constexpr char32_t kReplacement = 0xFFFD;

// Rounds to the nearest pixel, halves upwards: 100 subpixels give (100 + 32) >> 6 = 2.
std::int32_t roundedPixels(FT_Pos subpixels) { return static_cast<std::int32_t>((subpixels + kSubpixels / 2) >> 6); }

bool hasSynthesis(TrueTypeFont::Synthesis synthesis, TrueTypeFont::Synthesis flag)
{
    return (static_cast<unsigned>(synthesis) & static_cast<unsigned>(flag)) != 0;
}

// Walks UTF-16 code units as code points; an unpaired surrogate reads as U+FFFD.
template <typename Visit>
void forEachCodePoint(std::u16string_view text, const Visit& visit)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // The length test keeps a high surrogate at the end of the text from reading past it. The
        // pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            visit(static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00)));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            visit(kReplacement);
        } else {
            visit(static_cast<char32_t>(unit));
        }
    }
}

std::uint32_t mixChannel(std::uint32_t destination, std::uint32_t source, std::uint32_t coverage)
{
    // Rounded to nearest, and exact at both ends: coverage 0 returns destination and 255 returns
    // source. Mixing 200 over 0 at coverage 128 gives (25600 + 127) / 255 = 100.
    return (destination * (kMaxCoverage - coverage) + source * coverage + kMaxCoverage / 2) / kMaxCoverage;
}

std::uint32_t mix(std::uint32_t destination, std::uint32_t colour, std::uint32_t coverage)
{
    const std::uint32_t red = mixChannel((destination >> 16) & 0xFF, (colour >> 16) & 0xFF, coverage);
    const std::uint32_t green = mixChannel((destination >> 8) & 0xFF, (colour >> 8) & 0xFF, coverage);
    const std::uint32_t blue = mixChannel(destination & 0xFF, colour & 0xFF, coverage);
    // The destination keeps its alpha; the top byte of colour is ignored.
    return (destination & 0xFF000000U) | (red << 16) | (green << 8) | blue;
}

}  // namespace

struct TrueTypeFont::Face {
    FT_Face handle = nullptr;

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face()
    {
        if (handle != nullptr) {
            FT_Done_Face(handle);
        }
    }
};

std::unique_ptr<TrueTypeFont> TrueTypeFont::open(std::shared_ptr<FreeTypeLibrary> library, const std::string& path,
                                                 std::int32_t cellHeight, Synthesis synthesis, FontUnderline underline)
{
    // Made before the file is opened, so that each failure return below also releases a face that
    // did load.
    auto face = std::make_unique<Face>();
    if (cellHeight <= 0 || FT_New_Face(library->handle(), path.c_str(), 0, &face->handle) != 0 ||
        !FT_IS_SCALABLE(face->handle)) {
        return nullptr;
    }
    auto font = std::make_unique<TrueTypeFont>(Key{}, std::move(library), std::move(face), synthesis, underline);
    if (!font->setCellHeight(cellHeight)) {
        return nullptr;
    }
    return font;
}

TrueTypeFont::TrueTypeFont(Key, std::shared_ptr<FreeTypeLibrary> library, std::unique_ptr<Face> face, Synthesis synthesis,
                           FontUnderline underline)
    : library_(std::move(library)), face_(std::move(face)), synthesis_(synthesis), underline_(underline)
{
}

TrueTypeFont::~TrueTypeFont() = default;

// The cell height maps to the face's design ascent plus descent (the Windows metrics of its
// OS/2 table when it has them), as a positive font height does on the platform this client
// was written for.
bool TrueTypeFont::setCellHeight(std::int32_t cellHeight)
{
    const FT_Face face = face_->handle;
    FT_Long designAscent = face->ascender;
    // FreeType gives the descender as a negative number below the baseline, whereas usWinDescent
    // is positive downwards.
    FT_Long designDescent = -face->descender;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
        designAscent = os2->usWinAscent;
        designDescent = os2->usWinDescent;
    }
    const FT_Long designHeight = designAscent + designDescent;
    if (designHeight <= 0 || face->units_per_EM == 0) {
        return false;
    }
    // Finds the em size, in 1/64 pixel, at which ascent plus descent fill the cell. For a 16 pixel
    // cell, 2048 units per em, ascent 1900 and descent 500, this is 16 * 64 * 2048 / 2400, rounded
    // to 874, or about 13.7 pixels.
    const FT_Long charHeight = (static_cast<FT_Long>(cellHeight) * kSubpixels * face->units_per_EM + designHeight / 2) / designHeight;
    // At 72 dots per inch a point is one pixel, so charHeight passes as a pixel size; width 0
    // means the same as the height.
    if (FT_Set_Char_Size(face, 0, std::max<FT_Long>(charHeight, 1), 72, 72) != 0) {
        return false;
    }
    // Turns design units into whole pixels at the chosen size. In the example above the ascent is
    // 1900 * 874 / 131072, rounded to 13, and the descent 3, which together make 16.
    const auto scaled = [&](FT_Long design) {
        return static_cast<std::int32_t>(std::lround(static_cast<double>(design) * static_cast<double>(charHeight) /
                                                     (static_cast<double>(kSubpixels) * face->units_per_EM)));
    };
    ascent_ = scaled(designAscent);
    descent_ = scaled(designDescent);
    // Font units count upwards and surface rows downwards, hence the sign change: a position below
    // the baseline becomes a positive offset.
    underlineOffset_ = -scaled(face->underline_position);
    // At least one pixel, or a thin line would vanish at small sizes.
    underlineThickness_ = std::max(1, scaled(face->underline_thickness));
    return true;
}

Size TrueTypeFont::measure(std::u16string_view text)
{
    std::int32_t width = 0;
    // Adds the same rounded advances that draw moves the pen by, so both agree on the width; the
    // glyphs rendered here stay cached for drawing.
    forEachCodePoint(text, [&](char32_t character) { width += glyph(character).advance; });
    return {width, cellHeight()};
}

const TrueTypeFont::Glyph& TrueTypeFont::glyph(char32_t character)
{
    const auto found = glyphs_.find(character);
    if (found != glyphs_.end()) {
        return found->second;
    }
    // A character that fails to render is stored as well, as an empty glyph, so it is not tried
    // again on each use.
    return glyphs_.emplace(character, render(character)).first->second;
}

TrueTypeFont::Glyph TrueTypeFont::render(char32_t character)
{
    const FT_Face face = face_->handle;
    Glyph result;
    // Embedded bitmaps are refused because the slant and the added weight below need an outline to
    // work on.
    if (FT_Load_Char(face, character, FT_LOAD_NO_BITMAP) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return result;
    }
    const FT_GlyphSlot slot = face->glyph;
    FT_Pos advance = slot->advance.x;
    if (hasSynthesis(synthesis_, Synthesis::Italic)) {
        // Moves each point right in proportion to its height above the baseline, by about 2.1
        // pixels at 10 pixels up. The advance stays as it was.
        FT_Matrix shear{kFixedOne, kItalicShear, 0, kFixedOne};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    if (hasSynthesis(synthesis_, Synthesis::Bold)) {
        // One twenty-fourth of the em size, but no less than a pixel: a 48 pixel em gives 3072 /
        // 24 = 128, or 2 pixels, while a 13 pixel em is raised to 64.
        const FT_Pos strength = std::max<FT_Pos>(kSubpixels, FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / kBoldDivisor);
        // Widens sideways only, so the glyph keeps its height; the advance grows by the same
        // amount to keep the space between letters.
        FT_Outline_EmboldenXY(&slot->outline, strength, 0);
        advance += strength;
    }
    result.advance = roundedPixels(advance);
    // The advance is already set, so a glyph that cannot be rasterised still takes up its width.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return result;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    result.left = slot->bitmap_left;
    result.top = slot->bitmap_top;
    result.width = static_cast<std::int32_t>(bitmap.width);
    result.height = static_cast<std::int32_t>(bitmap.rows);
    result.coverage.resize(static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height));
    for (std::int32_t y = 0; y < result.height; ++y) {
        // Rows in FreeType's bitmap lie pitch bytes apart, which may be more than the width; the
        // copy packs them without gaps, as drawGlyph expects.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy(source, source + result.width, result.coverage.begin() + static_cast<std::ptrdiff_t>(y) * result.width);
    }
    return result;
}

void TrueTypeFont::draw(Surface& target, Point position, std::u16string_view text, std::uint32_t colour, const Rect& clip)
{
    const Rect visible = clip.intersection(target.bounds());
    if (visible.isEmpty()) {
        return;
    }
    // position is the top left of the text cell, while glyphs are placed from the baseline,
    // ascent_ pixels lower.
    Point pen{position.x, position.y + ascent_};
    forEachCodePoint(text, [&](char32_t character) {
        const Glyph& shape = glyph(character);
        drawGlyph(target, shape, pen, colour, visible);
        pen.x = saturatingAdd(pen.x, shape.advance);
    });
    if (underline_ == FontUnderline::Underlined) {
        // The pen has moved over the whole run, so the line also passes under spaces without a
        // break.
        drawUnderline(target, position, pen.x - position.x, colour, visible);
    }
}

void TrueTypeFont::drawGlyph(Surface& target, const Glyph& shape, Point origin, std::uint32_t colour, const Rect& clip) const
{
    // bitmap_top counts upwards from the baseline, so it is subtracted to find the top row.
    const Rect area = Rect::fromSize(saturatingAdd(origin.x, shape.left), saturatingAdd(origin.y, -shape.top), shape.width,
                                     shape.height);
    // area is kept unclipped because coverage is indexed from its corner: with area.left at -3 and
    // drawing from x = 0, reading starts at column 3. clip already lies on the target, which keeps
    // the writes in range.
    const Rect drawn = area.intersection(clip);
    for (std::int32_t y = drawn.top; y < drawn.bottom; ++y) {
        const std::uint8_t* coverage = shape.coverage.data() + static_cast<std::ptrdiff_t>(y - area.top) * shape.width;
        std::uint32_t* row = target.row(y);
        for (std::int32_t x = drawn.left; x < drawn.right; ++x) {
            const std::uint8_t amount = coverage[x - area.left];
            if (amount != 0) {
                row[x] = mix(row[x], colour, amount);
            }
        }
    }
}

void TrueTypeFont::drawUnderline(Surface& target, Point position, std::int32_t width, std::uint32_t colour, const Rect& clip) const
{
    // Centres the line on its offset from the baseline. With position.y 10, ascent 13, offset 2
    // and thickness 3 the top is 10 + 13 + 2 - 1 = 24, so rows 24 to 26 are filled around row 25.
    const std::int32_t top = saturatingAdd(position.y, ascent_ + underlineOffset_ - underlineThickness_ / 2);
    const Rect line = Rect::fromSize(position.x, top, width, underlineThickness_).intersection(clip);
    for (std::int32_t y = line.top; y < line.bottom; ++y) {
        for (std::int32_t x = line.left; x < line.right; ++x) {
            // The colour is written unblended, and the alpha of the target stays, as it does in
            // mix.
            target.setPixel(x, y, (target.pixel(x, y) & 0xFF000000U) | (colour & 0xFFFFFFU));
        }
    }
}

}  // namespace zvt::platform
