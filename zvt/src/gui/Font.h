#pragma once

#include "platform/Point.h"
#include "platform/Rect.h"
#include "platform/Surface.h"
#include "platform/TrueTypeFont.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace zvt {

// A font handed out by the FontManager. Without a platform font (no font file could be opened
// at all) it measures every text as 0 x 0 and draws nothing.
class Font {
public:
    explicit Font(std::unique_ptr<platform::TrueTypeFont> font) : font_(std::move(font)) {}

    // The extent of the text on one line; the height is the same for every text.
    Size measure(std::u16string_view text) const { return font_ ? font_->measure(text) : Size{}; }
    std::int32_t lineHeight() const { return font_ ? font_->cellHeight() : 0; }
    std::int32_t width(std::u16string_view text) const { return measure(text).width; }

    // Colour as 0xRRGGBB.
    void draw(platform::Surface& target, Point position, std::u16string_view text, std::uint32_t colour, const Rect& clip) const
    {
        if (font_) {
            font_->draw(target, position, text, colour, clip);
        }
    }

private:
    std::unique_ptr<platform::TrueTypeFont> font_;
};

}  // namespace zvt
