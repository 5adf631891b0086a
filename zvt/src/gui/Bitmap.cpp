/*
 * Draws images, text, fills and lines into the surface of an image that is either shared through
 * ImageCache or owned by the object. Drawing a single bitmap ends in drawRegion, which moves and
 * clips the destination, cuts the source to match, then copies or blends. Text is aligned or split
 * into lines first and reaches the font through drawLineOfText, while backgrounds and lines end in
 * fillArea. Origin, clip and destination alpha are state shared by these calls, so a push needs
 * its pop before unrelated drawing follows. The clip is kept in surface coordinates, so moving the
 * origin leaves it in place.
 */
#include "gui/Bitmap.h"

#include "base/ConfigManager.h"
#include "base/Log.h"
#include "gui/CompoundBitmap.h"
#include "gui/Font.h"
#include "gui/FontManager.h"
#include "gui/ImageCache.h"
#include "gui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zvt {

namespace {

constexpr const char* kSourceName = "zvt/src/Bitmap";
constexpr const char* kCreatedName = "no file";
constexpr const char* kUnnamed = "nofile";
// The error code of the platform's refusal to make a surface: out of memory.
constexpr std::uint32_t kSurfaceRefused = 0x8007000EU;
constexpr float kMinimumTextAlpha = 0.05F;
// From this alpha up, an unscaled blend uses the source pixel's own alpha unreduced, so 0.99 draws
// like 1.0.
constexpr float kUnweightedAlpha = 0.98F;
// One source pixel per target pixel in fixed point with 15 fraction bits; 16384 would be half a
// pixel.
constexpr std::int64_t kUnitStep = 1 << 15;
constexpr std::int32_t kFullWeight = 256;
constexpr std::int32_t kOpaqueThreshold = 128;
constexpr std::uint32_t kRedBlue = 0x00FF00FFU;
constexpr std::uint32_t kGreen = 0x0000FF00U;
constexpr std::uint32_t kLowBits = 0x00010101U;
constexpr std::uint32_t kAlphaByte = 0xFF000000U;

// A configuration colour (0xAABBGGRR) as the colour bytes of a pixel (0xRRGGBB).
std::uint32_t pixelColour(Color color)
{
    return ((color & 0xFFU) << 16) | (color & 0xFF00U) | ((color >> 16) & 0xFFU);
}

std::int32_t truncated(double value) { return static_cast<std::int32_t>(std::trunc(value)); }

// `s` over `d` with weight `a` of 256, two channels a multiplication. The result's alpha byte
// is 0; the low bit of every channel of `d` is set first, so weight 0 still leaves it odd.
std::uint32_t blend(std::uint32_t s, std::uint32_t d, std::uint32_t a)
{
    const std::uint32_t lifted = d | kLowBits;
    // Masking leaves a free byte above red and above blue, so both fit one 32-bit multiplication.
    // A negative difference wraps around, and the last mask drops the borrowed bits.
    const std::uint32_t redBlue = ((((s & kRedBlue) - (lifted & kRedBlue)) * a >> 8) + (lifted & kRedBlue)) & kRedBlue;
    // With green 200 over green 100 at weight 128, the target is lifted to 101, half of the
    // difference 99 is added, and 150.5 is cut to 150.
    const std::uint32_t green = ((((s & kGreen) - (lifted & kGreen)) * a >> 8) + (lifted & kGreen)) & kGreen;
    return redBlue | green;
}

}  // namespace

Bitmap::Bitmap() : own_(std::make_unique<ImageData>())
{
    own_->fileName = kUnnamed;
}

Bitmap::Bitmap(std::string_view prefix)
{
    const char* value = nullptr;
    std::string fileName(prefix);
    // The longer key is tried first. Without either key the prefix stays the file name, so a
    // caller can pass a path directly.
    if (ConfigManager::lookup(prefix, "Bitmap.file", &value) || ConfigManager::lookup(prefix, "file", &value)) {
        fileName = value;
    }
    ConfigManager::getInt(prefix, "Bitmap.offsetx", offset_.x);
    ConfigManager::getInt(prefix, "Bitmap.offsety", offset_.y);
    // Read after the two single keys, so it wins over them. A value with just one number sets x
    // and leaves y as it was.
    if (ConfigManager::lookup(prefix, "Bitmap.offset", &value)) {
        std::sscanf(value, "%d,%d", &offset_.x, &offset_.y);
    }
    bool dither = ImageCache::ditherByDefault() == DitherRequest::On;
    ConfigManager::getBool(prefix, "Bitmap.dither", dither);
    // Read last, so this key has the final word over Bitmap.dither and the default.
    ConfigManager::getBool(prefix, "Bitmap.ApplyDithering", dither);
    shared_ = ImageCache::acquire(fileName, dither ? DitherRequest::On : DitherRequest::Off);
    // image() dereferences own_ when shared_ is null, so one of the two must be set here; the clip
    // below already reads it.
    if (shared_ == nullptr) {
        own_ = std::make_unique<ImageData>();
        own_->fileName = fileName.empty() ? kUnnamed : fileName;
    }
    clip_ = {0, 0, image().width, image().height};
}

Bitmap::Bitmap(std::int32_t width, std::int32_t height, ImageKind kind, BitmapRole role)
    : own_(std::make_unique<ImageData>()), role_(role)
{
    // The surface is at least 1 x 1, but the requested numbers are kept as the size. A 0 x 20
    // request gets a 1 x 20 surface, reports width 0 and starts with an empty clip.
    const std::int32_t surfaceWidth = std::max(width, 1);
    const std::int32_t surfaceHeight = std::max(height, 1);
    if (!platform::Surface::fits(surfaceWidth, surfaceHeight)) {
        Log::reportFatal(ReportSource(kSourceName), "DD_OK!=%8.8X=ddobj->CreateSurface(&sd,a_lplpdd,NULL)",
                         kSurfaceRefused);
    }
    own_->surface = platform::Surface(surfaceWidth, surfaceHeight);
    own_->width = width;
    own_->height = height;
    own_->kind = kind;
    own_->fileName = kCreatedName;
    clip_ = {0, 0, width, height};
}

Bitmap::~Bitmap()
{
    // Gives back what the prefix constructor acquired; an image in own_ is freed by its pointer.
    if (shared_ != nullptr) {
        ImageCache::release(*shared_);
    }
}

Bitmap& Bitmap::empty()
{
    static Bitmap instance;
    return instance;
}

void Bitmap::reloadAll() { ImageCache::reloadAll(); }

std::int32_t Bitmap::getWidth() const { return saturatingAdd(image().width, offset_.x); }

std::int32_t Bitmap::getHeight() const { return saturatingAdd(image().height, offset_.y); }

bool Bitmap::isOpaqueAt(std::int32_t x, std::int32_t y) const
{
    const ImageData& data = image();
    // This comes before the range test, so an opaque image answers true for points outside it as
    // well.
    if (data.kind == ImageKind::Opaque) {
        return true;
    }
    if (x < 0 || y < 0 || x >= data.width || y >= data.height || data.surface.isNull()) {
        return false;
    }
    const std::uint32_t pixel = data.surface.pixel(x, y);
    // Alpha 128 still counts as see-through and 129 as opaque. A keyed image compares the whole
    // pixel with the key, its top byte included.
    return data.kind == ImageKind::Alpha ? static_cast<std::int32_t>(pixel >> 24) > kOpaqueThreshold : pixel != data.key;
}

void Bitmap::pushOrigin(std::int32_t dx, std::int32_t dy)
{
    // With 32 entries in use the push is dropped after the report: the origin stays as it is and
    // nothing is saved.
    if (originDepth_ >= kStackDepth) {
        Log::reportNonfatal(ReportSource(kSourceName), "Frame: pushOrigin: m_originStackIndex >= Bitmap_STACKDEPTH");
        return;
    }
    originStack_[static_cast<std::size_t>(originDepth_++)] = origin_;
    origin_ = {saturatingAdd(origin_.x, dx), saturatingAdd(origin_.y, dy)};
}

// Returns the origin that was in force until now, not the restored one. On an empty stack the
// origin stays unchanged.
Point Bitmap::popOrigin()
{
    const Point before = origin_;
    if (originDepth_ > 0) {
        origin_ = originStack_[static_cast<std::size_t>(--originDepth_)];
    }
    return before;
}

void Bitmap::pushClipRectangle(const Rect& rect)
{
    if (clipDepth_ >= kStackDepth) {
        Log::reportNonfatal(ReportSource(kSourceName),
                            "Frame: pushClipRectangle: m_clipRectStackIndex >= Bitmap_STACKDEPTH");
        return;
    }
    clipStack_[static_cast<std::size_t>(clipDepth_++)] = clip_;
    // The rectangle is read relative to the origin of this moment. Being an intersection, the clip
    // can only shrink until a pop.
    clip_ = clip_.intersection(rect.translated(origin_.x, origin_.y));
}

Rect Bitmap::popClipRectangle()
{
    const Rect before = clip_;
    if (clipDepth_ > 0) {
        clip_ = clipStack_[static_cast<std::size_t>(--clipDepth_)];
    }
    return before;
}

void Bitmap::pushDestinationAlpha(float alpha)
{
    if (alphaDepth_ >= kStackDepth) {
        Log::reportNonfatal(ReportSource(kSourceName),
                            "Frame: pushDestinationAlpha: m_destAlphaStackIndex >= Bitmap_STACKDEPTH");
        return;
    }
    // The old value is saved rather than divided back later, so the pop is exact and works even
    // after a factor of 0.
    alphaStack_[static_cast<std::size_t>(alphaDepth_++)] = destinationAlpha_;
    destinationAlpha_ *= alpha;
}

void Bitmap::popDestinationAlpha()
{
    if (alphaDepth_ > 0) {
        destinationAlpha_ = alphaStack_[static_cast<std::size_t>(--alphaDepth_)];
    }
}

void Bitmap::pushBounds(const Rect& rect)
{
    // The clip must come first, because the rectangle is relative to the old origin. With origin x
    // 10 and left 5, the clip starts at 15 and the origin becomes 15; in the other order the clip
    // would start at 20.
    pushClipRectangle(rect);
    pushOrigin(rect.left, rect.top);
}

void Bitmap::popBounds()
{
    popOrigin();
    popClipRectangle();
}

void Bitmap::draw(const Bitmap& source, std::int32_t x, std::int32_t y)
{
    const ImageData& data = source.image();
    // The bare image size is used, since getWidth() includes the offset, which drawRegion already
    // adds to the position.
    drawRegion(source, {0, 0, data.width, data.height}, Rect::fromSize(x, y, data.width, data.height));
}

void Bitmap::drawStretched(const Bitmap& source, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    const ImageData& data = source.image();
    // Only the image is stretched; its offset is later added in full, not scaled along with it.
    drawRegion(source, {0, 0, data.width, data.height}, Rect::fromSize(x, y, width, height));
}

void Bitmap::drawScaled(const Bitmap& source, double scaleX, double scaleY)
{
    const ImageData& data = source.image();
    // Sizes are cut, not rounded: 25 pixels at 0.5 become 12. A size that comes to 0 draws
    // nothing.
    drawRegion(source, {0, 0, data.width, data.height},
               {0, 0, truncated(data.width * scaleX), truncated(data.height * scaleY)});
}

void Bitmap::drawRegion(const Bitmap& source, const Rect& sourceRect, const Rect& destRect)
{
    // This has to precede the scales, which divide by the destination's width and height.
    if (!source.hasImage() || sourceRect.isEmpty() || destRect.isEmpty()) {
        return;
    }
    const double scaleX = static_cast<double>(sourceRect.width()) / static_cast<double>(destRect.width());
    const double scaleY = static_cast<double>(sourceRect.height()) / static_cast<double>(destRect.height());
    const Rect moved = destRect.translated(saturatingAdd(source.offset_.x, origin_.x), saturatingAdd(source.offset_.y, origin_.y));
    // The surface bounds take part as well, so the row pointers in blendRegion stay within the
    // target's pixels.
    const Rect clipped = moved.intersection(clip_).intersection(surface().bounds());
    if (clipped.isEmpty()) {
        return;
    }
    const ImageData& data = source.image();
    // The source shrinks by what the clip cut from the destination, scaled to source pixels.
    const auto cut = [](std::int64_t amount, double scale) { return truncated(static_cast<double>(amount) * scale); };
    // A 100 pixel wide source drawn 200 wide at x -40 has scale 0.5. The clip at 0 cuts 40 target
    // pixels, so the source starts at 20 and its remaining 80 pixels fill the visible 160. The
    // limits against 0 and the image size keep a source rectangle that reaches past the image from
    // reading outside it.
    const Rect area{std::max(0, sourceRect.left + cut(static_cast<std::int64_t>(clipped.left) - moved.left, scaleX)),
                    std::max(0, sourceRect.top + cut(static_cast<std::int64_t>(clipped.top) - moved.top, scaleY)),
                    std::min(data.width, sourceRect.right - cut(static_cast<std::int64_t>(moved.right) - clipped.right, scaleX)),
                    std::min(data.height, sourceRect.bottom - cut(static_cast<std::int64_t>(moved.bottom) - clipped.bottom, scaleY))};
    if (area.isEmpty()) {
        return;
    }
    // A plain copy is enough only when neither the pixels nor the target ask for weighting.
    if (data.kind != ImageKind::Alpha && destinationAlpha_ >= 1.0F) {
        copyRegion(source, area, clipped);
    } else {
        blendRegion(source, area, clipped);
    }
}

void Bitmap::copyRegion(const Bitmap& source, const Rect& sourceArea, const Rect& destinationArea)
{
    const ImageData& data = source.image();
    if (data.kind == ImageKind::Keyed) {
        surface().copyFromKeyed(data.surface, sourceArea, destinationArea, data.key);
    } else {
        surface().copyFrom(data.surface, sourceArea, destinationArea);
    }
}

// Blends pixel by pixel, weighted by the alpha byte of the source pixel. Opaque and keyed sources
// also come here when the destination alpha is below 1, and then their alpha byte counts in the
// same way; the key is not consulted.
void Bitmap::blendRegion(const Bitmap& source, const Rect& sourceArea, const Rect& destinationArea)
{
    const platform::Surface& from = source.image().surface;
    platform::Surface& to = surface();
    const std::int64_t width = destinationArea.width();
    const std::int64_t height = destinationArea.height();
    // Ten source pixels over twenty target pixels give a step of 16384, so target pixel 3 reads
    // source pixel 1 and pixel 19 reads pixel 9. The division rounds down, so the index stays
    // below the source width.
    const std::int64_t stepX = (sourceArea.width() << 15) / width;
    const std::int64_t stepY = (sourceArea.height() << 15) / height;
    // The clamp keeps the factor within 0 to 256, which blend relies on; alpha 0.5 becomes 128.
    const auto constant = static_cast<std::uint32_t>(std::clamp(destinationAlpha_, 0.0F, 1.0F) * kFullWeight);
    const std::uint32_t keptAlpha = role_ == BitmapRole::Image ? kAlphaByte : 0U;
    const bool unscaled = stepX == kUnitStep && stepY == kUnitStep;
    const bool weighted = !unscaled || destinationAlpha_ < kUnweightedAlpha;
    for (std::int64_t j = 0; j < height; ++j) {
        const auto sourceY = static_cast<std::int32_t>(sourceArea.top + ((j * stepY) >> 15));
        const std::uint32_t* sourceRow = from.row(sourceY) + sourceArea.left;
        std::uint32_t* row = to.row(static_cast<std::int32_t>(destinationArea.top + j)) + destinationArea.left;
        for (std::int64_t i = 0; i < width; ++i) {
            const std::uint32_t s = sourceRow[(i * stepX) >> 15];
            // A source alpha of 255 at factor 128 gives weight 127. At factor 256 it stays 255,
            // one short of the full weight.
            const std::uint32_t a = weighted ? ((s >> 24) * constant) >> 8 : s >> 24;
            // blend returns a zero alpha byte, so the target's old one is put back here unless the
            // role has masked it out.
            row[i] = blend(s, row[i], a) | (row[i] & keptAlpha);
        }
    }
}

void Bitmap::drawCompound(const CompoundBitmap& compound, std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height, std::uint32_t flags)
{
    compound.drawInto(*this, x, y, width, height, flags);
}

void Bitmap::drawCompound(const CompoundBitmap& compound, std::int32_t width, std::int32_t height, std::uint32_t flags)
{
    compound.drawInto(*this, 0, 0, width, height, flags);
}

void Bitmap::fillArea(const Rect& area, Color color)
{
    // Cut to clip and surface before the loops, so the pixel access needs no tests and an empty
    // result writes nothing.
    const Rect filled = area.translated(origin_.x, origin_.y).intersection(clip_).intersection(surface().bounds());
    const std::uint32_t colour = pixelColour(color);
    for (std::int32_t y = filled.top; y < filled.bottom; ++y) {
        std::uint32_t* row = surface().row(y);
        for (std::int32_t x = filled.left; x < filled.right; ++x) {
            // The colour is written solid: neither its own alpha byte nor the destination alpha
            // weakens it, and the target keeps its alpha byte.
            row[x] = (row[x] & kAlphaByte) | colour;
        }
    }
}

void Bitmap::drawLineOfText(const Font& font, Point position, std::u16string_view text, Color color)
{
    // The origin is added here, so callers pass positions relative to it. The clip is already in
    // surface coordinates and must not be moved again.
    font.draw(surface(), {saturatingAdd(position.x, origin_.x), saturatingAdd(position.y, origin_.y)}, text,
              pixelColour(color), clip_.intersection(surface().bounds()));
}

void Bitmap::drawText(const Font* font, std::int32_t x, std::int32_t y, std::u16string_view text, const TextStyle& style)
{
    if (destinationAlpha_ < kMinimumTextAlpha) {
        return;
    }
    const Font& used = FontManager::resolve(font);
    const Size size = used.measure(text);
    const TextAlignment alignment = style.alignment;
    // The point is an anchor: a text of 50 x 10 at (100, 100) with CENTER and MIDDLE starts at
    // (75, 95). Without a matching flag the point is the left or top edge.
    if (alignment.has(TextAlignment::BOTTOM)) {
        y -= size.height;
    } else if (alignment.has(TextAlignment::MIDDLE)) {
        y -= size.height / 2;
    }
    if (alignment.has(TextAlignment::CENTER)) {
        x -= size.width / 2;
    } else if (alignment.has(TextAlignment::RIGHT)) {
        x -= size.width;
    }
    if (style.hasBackground) {
        fillArea(Rect::fromSize(x, y, size.width, size.height), style.backgroundColor);
    }
    // Background, shadow and text are drawn in this order, so each covers the one before.
    if (style.hasShadow) {
        drawLineOfText(used, {x + 1, y + 1}, text, style.shadowColor);
    }
    drawLineOfText(used, {x, y}, text, style.color);
}

std::int32_t Bitmap::blockTop(const Rect& rect, std::int64_t blockHeight, TextAlignment alignment)
{
    if (alignment.has(TextAlignment::MIDDLE)) {
        // A block taller than the rectangle gives a negative difference and starts above it: top
        // 10, height 20 and block 30 give 5. The callers' clip cuts off what sticks out.
        return static_cast<std::int32_t>(rect.top + (rect.height() - blockHeight) / 2);
    }
    if (alignment.has(TextAlignment::BOTTOM)) {
        return static_cast<std::int32_t>(rect.bottom - blockHeight);
    }
    return rect.top;
}

std::optional<std::int32_t> Bitmap::lineLeft(const Rect& rect, std::int32_t width, TextAlignment alignment)
{
    if (alignment.has(TextAlignment::CENTER)) {
        return static_cast<std::int32_t>(rect.left + (rect.width() - width) / 2);
    }
    if (alignment.has(TextAlignment::RIGHT)) {
        return static_cast<std::int32_t>(rect.right - width);
    }
    if (alignment.has(TextAlignment::LEFT)) {
        return rect.left;
    }
    // Callers differ in how they take this: drawSingleLine falls back to the left edge, while the
    // wrapped layouts skip the line.
    return std::nullopt;
}

void Bitmap::drawSingleLine(const Font& font, const Rect& rect, std::u16string_view text, const TextStyle& style)
{
    const std::int32_t width = font.width(text);
    const std::int32_t x = lineLeft(rect, width, style.alignment).value_or(rect.left);
    const std::int32_t y = blockTop(rect, font.lineHeight(), style.alignment);
    if (style.hasShadow) {
        drawLineOfText(font, {x + 1, y + 1}, text, style.shadowColor);
    }
    drawLineOfText(font, {x, y}, text, style.color);
}

void Bitmap::drawTextInRect(const Font* font, const Rect& rect, std::u16string_view text, const TextStyle& style, TextWrap wrap)
{
    if (destinationAlpha_ < kMinimumTextAlpha) {
        return;
    }
    // The clip is saved in a local, so text uses no entry of the clip stack. Any exit added below
    // must restore it, or later drawing stays confined to this rectangle.
    const Rect outerClip = clip_;
    clip_ = clip_.intersection(rect.translated(origin_.x, origin_.y));
    if (style.hasBackground) {
        fillArea(rect, style.backgroundColor);
    }
    const Font& used = FontManager::resolve(font);
    if (wrap == TextWrap::SingleLine) {
        drawSingleLine(used, rect, text, style);
    } else {
        const std::vector<LineSpan> lines = TextLayout::buttonLines(used, text, static_cast<std::int32_t>(rect.width()));
        const std::int32_t lineHeight = used.lineHeight();
        const std::int32_t top = blockTop(rect, static_cast<std::int64_t>(lines.size()) * lineHeight, style.alignment);
        const auto drawBlock = [&](Point shift, Color color) {
            std::int32_t y = top;
            for (const LineSpan& line : lines) {
                const std::u16string_view piece = text.substr(line.start, line.length);
                if (const std::optional<std::int32_t> x = lineLeft(rect, used.width(piece), style.alignment)) {
                    drawLineOfText(used, {*x + shift.x, y + shift.y}, piece, color);
                }
                // The position moves on even for a line that was not drawn, so the block keeps its
                // height.
                y = saturatingAdd(y, lineHeight);
            }
        };
        // The shadow of the whole block goes first; drawn line by line, a shadow could cover text
        // of the line above.
        if (style.hasShadow) {
            drawBlock({1, 1}, style.shadowColor);
        }
        drawBlock({0, 0}, style.color);
    }
    clip_ = outerClip;
}

void Bitmap::drawLabelText(const Font* font, const Rect& rect, std::u16string_view text, const TextStyle& style, TextWrap wrap)
{
    if (destinationAlpha_ < kMinimumTextAlpha) {
        return;
    }
    // A single line takes the path of drawTextInRect and so can have a shadow, which the wrapped
    // lines below do not draw.
    if (wrap == TextWrap::SingleLine) {
        drawTextInRect(font, rect, text, style, wrap);
        return;
    }
    const Rect outerClip = clip_;
    clip_ = clip_.intersection(rect.translated(origin_.x, origin_.y));
    if (style.hasBackground) {
        fillArea(rect, style.backgroundColor);
    }
    const Font& used = FontManager::resolve(font);
    const std::vector<LineSpan> lines = TextLayout::labelLines(used, text, static_cast<std::int32_t>(rect.width()));
    const std::int32_t lineHeight = used.lineHeight();
    std::int32_t y = blockTop(rect, static_cast<std::int64_t>(lines.size()) * lineHeight, style.alignment);
    for (const LineSpan& line : lines) {
        // y is relative to the origin and the clip is not, hence the addition. A line that starts
        // above the bottom is still drawn and cut by the clip.
        if (saturatingAdd(y, origin_.y) >= clip_.bottom) {
            break;
        }
        const std::u16string_view piece = text.substr(line.start, line.length);
        if (const std::optional<std::int32_t> x = lineLeft(rect, used.width(piece), style.alignment)) {
            drawLineOfText(used, {*x, y}, piece, style.color);
        }
        y = saturatingAdd(y, lineHeight);
    }
    clip_ = outerClip;
}

// Steps from start to end with an integer error term and stamps a square at each point. From (0,
// 0) to (3, 1) it stamps (0, 0), (1, 0) and (2, 1). Equal end points draw nothing. The 64-bit
// differences hold even the widest 32-bit span.
void Bitmap::drawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Color color, std::int32_t thickness)
{
    const std::int32_t pen = std::max(thickness, 1);
    const std::int64_t dx = std::abs(static_cast<std::int64_t>(x2) - x1);
    const std::int64_t dy = -std::abs(static_cast<std::int64_t>(y2) - y1);
    const std::int32_t stepX = x1 < x2 ? 1 : -1;
    const std::int32_t stepY = y1 < y2 ? 1 : -1;
    std::int64_t error = dx + dy;
    std::int64_t x = x1;
    std::int64_t y = y1;
    while (x != x2 || y != y2) {
        // The square is centred for an odd pen: 3 covers x - 1 to x + 1. An even pen leans left
        // and up: 2 covers x - 1 and x.
        fillArea(Rect::fromSize(static_cast<std::int32_t>(x - pen / 2), static_cast<std::int32_t>(y - pen / 2), pen, pen), color);
        // Taken once for both tests, because the first branch changes the error; when both hold,
        // the step is diagonal.
        const std::int64_t doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace zvt
