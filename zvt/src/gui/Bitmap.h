#pragma once

#include "base/Color.h"
#include "gui/ImageData.h"
#include "gui/TextStyle.h"
#include "platform/Point.h"
#include "platform/Rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace zvt {

class CompoundBitmap;
class Font;

// Whether software blending leaves the target's alpha alone (every bitmap that may itself be
// drawn later, such as an animation canvas) or clears it (the frame's back buffer, whose alpha
// nothing reads).
enum class BitmapRole { Image, BackBuffer };

// An image loaded from a file or created empty, and a drawing target. Drawing coordinates are
// relative to the target's origin and clipped to its clip rectangle; everything drawn is
// weighted by its destination alpha. The three stacks hold 32 entries each.
//
// Images of the same file are decoded once and shared. A missing or broken file gives an
// image of size 0 x 0 after a nonfatal report; drawing it draws nothing.
class Bitmap {
public:
    static constexpr std::int32_t kStackDepth = 32;

    // The file is "Bitmap.file" or "file" below the prefix, else the prefix itself; the image
    // sits at "Bitmap.offset" ("x,y"), or "Bitmap.offsetx" and "Bitmap.offsety", in the box.
    explicit Bitmap(std::string_view prefix);
    // An empty image of its own (at least 1 x 1 pixels), pixels 0.
    Bitmap(std::int32_t width, std::int32_t height, ImageKind kind, BitmapRole role = BitmapRole::Image);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // The one empty bitmap of size 0 x 0 that stands for every missing image.
    static Bitmap& empty();
    static void reloadAll();

    // The image's size plus its offset.
    std::int32_t getWidth() const;
    std::int32_t getHeight() const;
    Size getSize() const { return {getWidth(), getHeight()}; }
    Point getOffset() const { return offset_; }
    ImageKind kind() const { return image().kind; }
    bool hasImage() const { return !image().surface.isNull(); }
    // At (x, y) of the image: kind 0 always; kind 1 where the pixel is not the key; kind 2
    // where alpha is above 128; never outside the image.
    bool isOpaqueAt(std::int32_t x, std::int32_t y) const;

    void pushOrigin(std::int32_t dx, std::int32_t dy);
    Point popOrigin();
    Point origin() const { return origin_; }
    // The new clip is the old one cut by `rect` (in origin coordinates).
    void pushClipRectangle(const Rect& rect);
    Rect popClipRectangle();
    const Rect& clipRectangle() const { return clip_; }
    // Multiplies the current destination alpha.
    void pushDestinationAlpha(float alpha);
    void popDestinationAlpha();
    float destinationAlpha() const { return destinationAlpha_; }
    // The clip cut to `rect`, then the origin moved to its corner.
    void pushBounds(const Rect& rect);
    void popBounds();

    void draw(const Bitmap& source, std::int32_t x, std::int32_t y);
    void drawStretched(const Bitmap& source, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    void drawScaled(const Bitmap& source, double scaleX, double scaleY);
    // The general operation: `sourceRect` of the source image onto `destRect` (moved by the
    // source's offset), nearest neighbour when the sizes differ.
    void drawRegion(const Bitmap& source, const Rect& sourceRect, const Rect& destRect);
    // Nine-slice drawing of the pieces selected by `flags` (CompoundBitmap's piece bits).
    void drawCompound(const CompoundBitmap& compound, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::int32_t height, std::uint32_t flags);
    void drawCompound(const CompoundBitmap& compound, std::int32_t width, std::int32_t height, std::uint32_t flags);

    // One line at (x, y), moved by its alignment. A null font is the default font. Text is
    // not drawn at a destination alpha below 0.05.
    void drawText(const Font* font, std::int32_t x, std::int32_t y, std::u16string_view text, const TextStyle& style);
    // Laid out in the rectangle; wrapped by button wrapping.
    void drawTextInRect(const Font* font, const Rect& rect, std::u16string_view text, const TextStyle& style, TextWrap wrap);
    // As drawTextInRect; wrapped by label wrapping, without shadow, up to the clip's bottom.
    void drawLabelText(const Font* font, const Rect& rect, std::u16string_view text, const TextStyle& style, TextWrap wrap);
    // A solid line without its end point, `thickness` pixels wide.
    void drawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Color color, std::int32_t thickness);

    platform::Surface& surface() { return image().surface; }
    const platform::Surface& surface() const { return image().surface; }

private:
    Bitmap();
    ImageData& image() { return shared_ != nullptr ? *shared_ : *own_; }
    const ImageData& image() const { return shared_ != nullptr ? *shared_ : *own_; }
    void copyRegion(const Bitmap& source, const Rect& sourceArea, const Rect& destinationArea);
    void blendRegion(const Bitmap& source, const Rect& sourceArea, const Rect& destinationArea);
    void fillArea(const Rect& area, Color color);
    void drawLineOfText(const Font& font, Point position, std::u16string_view text, Color color);
    // The rectangle's part for the block of lines, by the vertical alignment.
    static std::int32_t blockTop(const Rect& rect, std::int64_t blockHeight, TextAlignment alignment);
    // Where a line of `width` starts by the horizontal alignment; nothing without one.
    static std::optional<std::int32_t> lineLeft(const Rect& rect, std::int32_t width, TextAlignment alignment);
    void drawSingleLine(const Font& font, const Rect& rect, std::u16string_view text, const TextStyle& style);

    Point offset_;
    ImageData* shared_ = nullptr;        // a cached image
    std::unique_ptr<ImageData> own_;     // an image of this bitmap alone
    BitmapRole role_ = BitmapRole::Image;
    float destinationAlpha_ = 1.0F;
    std::array<float, kStackDepth> alphaStack_{};
    std::int32_t alphaDepth_ = 0;
    std::array<Point, kStackDepth> originStack_{};
    std::int32_t originDepth_ = 0;
    std::array<Rect, kStackDepth> clipStack_{};
    std::int32_t clipDepth_ = 0;
    Rect clip_;
    Point origin_;
};

}  // namespace zvt
