/*
 * Fills a four-cornered area of a bitmap with a picture, one scanline at a time. Both public entry
 * points turn the corners into samples with cornerSamples() and hand them to rasterize(), which
 * asks spanAt() for the covered stretch of a row, interpolates between its two ends and mixes the
 * texels into the target with blendPixel(). They differ just in the depths: with 1.0 at all four
 * corners, dividing by 1/z changes nothing and the mapping is affine. No state is kept between
 * calls.
 */
#include "cards/QuadRasterizer.h"

#include "gui/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace zvt {

namespace {

constexpr std::uint32_t kAlphaByte = 0xFF000000U;
constexpr std::uint32_t kFullWeight = 256;
// Corners at or behind the eye have no sensible perspective; they are held just in front.
constexpr double kMinimumDepth = 1.0 / 65536.0;

// What is interpolated: texture u and v, brightness, and 1/z (all of them already divided by
// z for perspective drawing; for affine drawing 1/z stays 1).
struct Sample {
    double u = 0.0;
    double v = 0.0;
    double brightness = 1.0;
    double inverseDepth = 1.0;

    Sample lerp(const Sample& to, double t) const
    {
        return {u + (to.u - u) * t, v + (to.v - v) * t, brightness + (to.brightness - brightness) * t,
                inverseDepth + (to.inverseDepth - inverseDepth) * t};
    }
};

struct SpanEnd {
    double x = 0.0;
    Sample sample;
};

struct Span {
    SpanEnd left;
    SpanEnd right;
};

// weight runs from 0 (destination unchanged) to 256 (exactly the source). The destination keeps
// its own alpha byte. The difference must be signed: s = 0, d = 200 and weight 128 give 200 - 100
// = 100.
std::uint32_t blendPixel(std::uint32_t source, std::uint32_t destination, std::uint32_t weight)
{
    std::uint32_t result = destination & kAlphaByte;
    for (std::uint32_t shift = 0; shift < 24; shift += 8) {
        const auto s = static_cast<std::int32_t>((source >> shift) & 0xFFU);
        const auto d = static_cast<std::int32_t>((destination >> shift) & 0xFFU);
        const std::int32_t mixed = d + (((s - d) * static_cast<std::int32_t>(weight)) >> 8);
        result |= static_cast<std::uint32_t>(mixed) << shift;
    }
    return result;
}

std::uint32_t brightened(std::uint32_t texel, double brightness)
{
    std::uint32_t result = texel & kAlphaByte;
    for (std::uint32_t shift = 0; shift < 24; shift += 8) {
        const double channel = static_cast<double>((texel >> shift) & 0xFFU) * brightness;
        // Clamping comes before the shift, so a channel of 200 at brightness 1.5 stops at 255 and
        // 300 does not spill into the next channel.
        result |= static_cast<std::uint32_t>(std::clamp(channel, 0.0, 255.0)) << shift;
    }
    return result;
}

// The leftmost and rightmost crossing of the scanline at height y with the quadrilateral's edges.
std::optional<Span> spanAt(const std::array<QuadRasterizer::Vertex, 4>& quad, const std::array<Sample, 4>& samples, double y)
{
    std::optional<Span> span;
    for (std::size_t i = 0; i < 4; ++i) {
        const QuadRasterizer::Vertex& a = quad[i];
        const QuadRasterizer::Vertex& b = quad[(i + 1) % 4];
        // The smaller y is in and the larger out, so where two edges meet and run on downwards,
        // their shared corner is counted once. Skipping level edges also keeps the division below
        // from dividing by zero.
        if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) {
            continue;
        }
        const double t = (y - a.y) / (b.y - a.y);
        const SpanEnd end{a.x + (b.x - a.x) * t, samples[i].lerp(samples[(i + 1) % 4], t)};
        if (!span) {
            // The first crossing serves as both ends; if no other widens the span, rasterize()
            // skips the row.
            span = Span{end, end};
        } else if (end.x < span->left.x) {
            span->left = end;
        } else if (end.x > span->right.x) {
            span->right = end;
        }
    }
    return span;
}

void rasterize(Bitmap& target, const Bitmap& texture, const QuadRasterizer::Quad& quad, const std::array<Sample, 4>& samples)
{
    const platform::Surface& picture = texture.surface();
    if (picture.isNull()) {
        return;
    }
    platform::Surface& surface = target.surface();
    const Point origin = target.origin();
    const Rect area = target.clipRectangle().intersection(surface.bounds());
    const auto weightOf = static_cast<std::uint32_t>(std::clamp(target.destinationAlpha(), 0.0F, 1.0F) * kFullWeight);
    const ImageKind kind = texture.kind();
    for (std::int32_t py = area.top; py < area.bottom; ++py) {
        const std::optional<Span> span = spanAt(quad, samples, py - origin.y + 0.5);
        if (!span || span->right.x <= span->left.x) {
            continue;
        }
        const double width = span->right.x - span->left.x;
        // Rounding follows the pixel centres: with origin.x 0, a span from 2.5 to 5.5 gives
        // ceil(2.0) = 2 and ceil(5.0) = 5, so pixels 2, 3 and 4 are drawn.
        const auto first = static_cast<std::int32_t>(std::max<double>(area.left, std::ceil(span->left.x + origin.x - 0.5)));
        const auto end = static_cast<std::int32_t>(std::min<double>(area.right, std::ceil(span->right.x + origin.x - 0.5)));
        std::uint32_t* row = surface.row(py);
        for (std::int32_t px = first; px < end; ++px) {
            const Sample s = span->left.sample.lerp(span->right.sample, (px - origin.x + 0.5 - span->left.x) / width);
            const auto u = std::clamp(static_cast<std::int32_t>(std::floor(s.u / s.inverseDepth)), 0, picture.width() - 1);
            const auto v = std::clamp(static_cast<std::int32_t>(std::floor(s.v / s.inverseDepth)), 0, picture.height() - 1);
            if (kind == ImageKind::Keyed && !texture.isOpaqueAt(u, v)) {
                continue;
            }
            std::uint32_t texel = picture.pixel(u, v);
            const double brightness = s.brightness / s.inverseDepth;
            if (brightness != 1.0) {
                texel = brightened(texel, brightness);
            }
            // Brightening left the texel's alpha byte alone, so it can still be read here: alpha
            // 128 at weight 256 gives 128, at weight 128 gives 64.
            const std::uint32_t alpha = kind == ImageKind::Alpha ? ((texel >> 24) * weightOf) >> 8 : weightOf;
            row[px] = blendPixel(texel, row[px], alpha);
        }
    }
}

std::array<Sample, 4> cornerSamples(const Bitmap& texture, const QuadRasterizer::Quad& quad, const std::array<double, 4>& depths)
{
    const double w = texture.surface().width();
    const double h = texture.surface().height();
    const std::array<std::array<double, 2>, 4> uv{{{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}};
    std::array<Sample, 4> samples{};
    for (std::size_t i = 0; i < 4; ++i) {
        // Values divided by z are linear on the screen, u itself is not. Halfway between u = 0 at
        // depth 1 and u = 60 at depth 3, the interpolated pair is 10 and 2/3, so rasterize()
        // recovers u = 15 and not 30.
        const double inverse = 1.0 / std::max(depths[i], kMinimumDepth);
        samples[i] = {uv[i][0] * inverse, uv[i][1] * inverse, quad[i].brightness * inverse, inverse};
    }
    return samples;
}

}  // namespace

void QuadRasterizer::draw(Bitmap& target, const Bitmap& texture, const Quad& quad)
{
    rasterize(target, texture, quad, cornerSamples(texture, quad, {1.0, 1.0, 1.0, 1.0}));
}

void QuadRasterizer::drawShaded(Bitmap& target, const Bitmap& texture, const Quad& quad, const std::array<double, 4>& depths)
{
    rasterize(target, texture, quad, cornerSamples(texture, quad, depths));
}

}  // namespace zvt
