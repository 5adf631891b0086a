/*
 * Builds and combines fixed-point transforms, each a 3x3 matrix r and a translation t that take a
 * point p to r * p + t. object() carries model points into the world, view() carries world points
 * into the eye's space, and operator* joins such steps into one transform for apply(). The z that
 * comes out after a view is the depth by which callers divide x and y.
 */
#include "cards/ThreeDeeTransform.h"

#include "base/FixedArithmetic.h"
#include "cards/ThreeDeeTrig.h"

namespace zvt {

namespace {

constexpr Fixed kDefaultViewDepthScale = 160;

Fixed component(const FixedTriple& triple, std::size_t i)
{
    return i == 0 ? triple.x : (i == 1 ? triple.y : triple.z);
}

FixedTriple fromArray(const std::array<Fixed, 3>& values) { return {values[0], values[1], values[2]}; }

}  // namespace

ThreeDeeTransform ThreeDeeTransform::identity()
{
    ThreeDeeTransform result;
    for (std::size_t i = 0; i < 3; ++i) {
        result.r[i][i] = kFixedOne;
    }
    return result;
}

// The product of three rotations, applied to a point in the order z, y, x. Half a turn about y
// alone makes cy minus one and sy zero, which negates x and z and so shows a card's back.
ThreeDeeTransform::Rows ThreeDeeTransform::rotation(const FixedTriple& angles)
{
    const Fixed cx = ThreeDeeTrig::cosine(angles.x);
    const Fixed sx = ThreeDeeTrig::sine(angles.x);
    const Fixed cy = ThreeDeeTrig::cosine(angles.y);
    const Fixed sy = ThreeDeeTrig::sine(angles.y);
    const Fixed cz = ThreeDeeTrig::cosine(angles.z);
    const Fixed sz = ThreeDeeTrig::sine(angles.z);
    const Fixed sysx = fixedProduct(sy, sx);
    const Fixed cxsy = fixedProduct(cx, sy);
    return {{{fixedProduct(cz, cy), fixedProduct(-cy, sz), -sy},
             {fixedProduct(cx, sz) - fixedProduct(sysx, cz), fixedProduct(cx, cz) + fixedProduct(sysx, sz), fixedProduct(-sx, cy)},
             {fixedProduct(sx, sz) + fixedProduct(cxsy, cz), fixedProduct(sx, cz) - fixedProduct(cxsy, sz), fixedProduct(cx, cy)}}};
}

// A point is shifted by the pre-translation, rotated, then shifted by the post-translation. As
// just one translation is stored, the first shift is rotated in advance: t = r * pre + post.
ThreeDeeTransform ThreeDeeTransform::object(const ThreeDeePosition& position)
{
    ThreeDeeTransform result;
    result.r = rotation(position.rotation);
    std::array<Fixed, 3> t{};
    for (std::size_t i = 0; i < 3; ++i) {
        Fixed sum = component(position.postRotationTranslation, i);
        for (std::size_t j = 0; j < 3; ++j) {
            sum += fixedProduct(result.r[i][j], component(position.preRotationTranslation, j));
        }
        t[i] = sum;
    }
    result.t = fromArray(t);
    return result;
}

ThreeDeeTransform ThreeDeeTransform::view(const ThreeDeePosition& eye, Fixed zscale)
{
    const Rows forward = rotation(eye.rotation);
    ThreeDeeTransform result;
    std::array<Fixed, 3> t{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            // The transpose of a rotation is its inverse, so the world turns opposite to the eye.
            result.r[i][j] = forward[j][i];
        }
    }
    for (std::size_t i = 0; i < 3; ++i) {
        Fixed sum = component(eye.postRotationTranslation, i);
        for (std::size_t j = 0; j < 3; ++j) {
            sum += fixedProduct(result.r[i][j], component(eye.preRotationTranslation, j));
        }
        t[i] = -sum;
    }
    // The depth row is scaled last, because t[2] above is computed from the unscaled row. A zscale
    // of twice kFixedOne halves all depths.
    for (Fixed& entry : result.r[2]) {
        entry = fixedQuotient(entry, zscale);
    }
    t[2] = fixedQuotient(t[2], zscale);
    result.t = fromArray(t);
    return result;
}

ThreeDeeTransform ThreeDeeTransform::defaultView()
{
    ThreeDeeTransform result = identity();
    // Depth grows slowly with z: it is kFixedOne at z = 0, leaving x and y at their size, and 1600
    // more at z = 10 * kFixedOne.
    result.r[2][2] = kDefaultViewDepthScale;
    result.t.z = kFixedOne;
    return result;
}

// The right-hand transform acts first: (a * b).apply(p) corresponds to a.apply(b.apply(p)), hence
// the inner translation is rotated by r before this one's is added. Swapping the operands gives a
// different placement.
ThreeDeeTransform ThreeDeeTransform::operator*(const ThreeDeeTransform& inner) const
{
    ThreeDeeTransform result;
    std::array<Fixed, 3> t{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            Fixed sum = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                sum += fixedProduct(r[i][k], inner.r[k][j]);
            }
            result.r[i][j] = sum;
        }
        Fixed sum = component(this->t, i);
        for (std::size_t k = 0; k < 3; ++k) {
            sum += fixedProduct(r[i][k], component(inner.t, k));
        }
        t[i] = sum;
    }
    result.t = fromArray(t);
    return result;
}

FixedTriple ThreeDeeTransform::apply(const FixedTriple& point) const
{
    std::array<Fixed, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        Fixed sum = component(t, i);
        for (std::size_t j = 0; j < 3; ++j) {
            sum += fixedProduct(r[i][j], component(point, j));
        }
        out[i] = sum;
    }
    return fromArray(out);
}

}  // namespace zvt
