#pragma once

#include "platform/FontDescription.h"
#include "platform/Point.h"
#include "platform/Rect.h"
#include "platform/Surface.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zvt::platform {

class FreeTypeLibrary;

// One face of one font file at one size and style, rendered with antialiasing. Bold and
// italic are synthesised when the file itself is not of that style.
class TrueTypeFont {
public:
    enum class Synthesis : unsigned { None = 0, Bold = 1, Italic = 2, BoldItalic = 3 };
    struct Face;
    // Only open() makes fonts.
    class Key {
        friend class TrueTypeFont;
        Key() = default;
    };

    // Nothing when the file cannot be opened as a scalable face.
    static std::unique_ptr<TrueTypeFont> open(std::shared_ptr<FreeTypeLibrary> library, const std::string& path,
                                              std::int32_t cellHeight, Synthesis synthesis, FontUnderline underline);
    TrueTypeFont(Key key, std::shared_ptr<FreeTypeLibrary> library, std::unique_ptr<Face> face, Synthesis synthesis,
                 FontUnderline underline);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    // The extent of the text on one line: the sum of the glyph advances and the cell height.
    Size measure(std::u16string_view text);
    std::int32_t cellHeight() const { return ascent_ + descent_; }

    // Draws the text with the top of its cell at `position`, in `colour` (0xRRGGBB) blended by
    // glyph coverage, only inside `clip`. The alpha bytes of the target stay as they were.
    void draw(Surface& target, Point position, std::u16string_view text, std::uint32_t colour, const Rect& clip);

private:
    struct Glyph {
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::int32_t advance = 0;
        std::vector<std::uint8_t> coverage;
    };

    bool setCellHeight(std::int32_t cellHeight);
    const Glyph& glyph(char32_t character);
    Glyph render(char32_t character);
    void drawGlyph(Surface& target, const Glyph& glyph, Point origin, std::uint32_t colour, const Rect& clip) const;
    void drawUnderline(Surface& target, Point position, std::int32_t width, std::uint32_t colour, const Rect& clip) const;

    std::shared_ptr<FreeTypeLibrary> library_;
    std::unique_ptr<Face> face_;
    Synthesis synthesis_;
    FontUnderline underline_;
    std::int32_t ascent_ = 0;
    std::int32_t descent_ = 0;
    std::int32_t underlineOffset_ = 0;
    std::int32_t underlineThickness_ = 1;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace zvt::platform
