/*
 * Projects a two-sided rectangle onto the screen and draws whichever side faces the eye. update()
 * does the geometry: it lets the base class compute the world matrix, projects four corners, picks
 * the face and stores corners, depths and face for later use. paint(), contains() and
 * shownPicture() read just those stored results, so they reflect the last update() and not values
 * set since. A side without a picture is stood in for by Bitmap::empty().
 */
#include "cards/ThreeDeeImage.h"

#include "base/ConfigManager.h"
#include "base/FixedArithmetic.h"
#include "cards/QuadRasterizer.h"
#include "gui/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace zvt {

namespace {

// Twice the signed area of the triangle (a, b, c); positive when it runs clockwise on the
// screen (y grows downwards).
double turn(const ThreeDeeImage::Corner& a, const ThreeDeeImage::Corner& b, const ThreeDeeImage::Corner& c)
{
    // For (0, 0), (10, 0), (10, 10) this is 10 * 10 - 0 * 10 = 100, a clockwise turn; exchanging
    // the last two points gives -100.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The point must lie on the same side of all three edges, whichever way the triangle runs. Zero
// fits both signs, so points on an edge count as inside.
bool insideTriangle(const ThreeDeeImage::Corner& a, const ThreeDeeImage::Corner& b, const ThreeDeeImage::Corner& c,
                    const ThreeDeeImage::Corner& p)
{
    const double ab = turn(a, b, p);
    const double bc = turn(b, c, p);
    const double ca = turn(c, a, p);
    return (ab >= 0.0 && bc >= 0.0 && ca >= 0.0) || (ab <= 0.0 && bc <= 0.0 && ca <= 0.0);
}

}  // namespace

ThreeDeeImage::ThreeDeeImage(std::string_view prefix)
    : ThreeDeeComponent(prefix),
      front_(loadPicture(std::string(prefix) + ".ThreeDeeImage.frontTexture")),
      back_(loadPicture(std::string(prefix) + ".ThreeDeeImage.backTexture"))
{
    // One zero dimension is enough to replace both, along with the depth. The corners are not
    // computed here; they stay at zero until the first update().
    if (getWidth3D() == 0 || getHeight3D() == 0) {
        const Bitmap& front = orEmpty(front_);
        const Bitmap& back = orEmpty(back_);
        setSize3D(std::max(front.getWidth(), back.getWidth()) * kFixedOne,
                  std::max(front.getHeight(), back.getHeight()) * kFixedOne, 0);
    }
}

ThreeDeeImage::~ThreeDeeImage() = default;

std::unique_ptr<Bitmap> ThreeDeeImage::loadPicture(const std::string& prefix)
{
    if (!ConfigManager::exists(prefix)) {
        return nullptr;
    }
    return std::make_unique<Bitmap>(prefix);
}

const Bitmap& ThreeDeeImage::orEmpty(const std::unique_ptr<Bitmap>& picture)
{
    return picture ? *picture : Bitmap::empty();
}

// Takes ownership; null is allowed and shows the empty bitmap. A repaint is enough, because the
// corners depend on the 3D size and not on the picture.
void ThreeDeeImage::setFront(std::unique_ptr<Bitmap> picture)
{
    front_ = std::move(picture);
    repaint();
}

void ThreeDeeImage::setBack(std::unique_ptr<Bitmap> picture)
{
    back_ = std::move(picture);
    repaint();
}

const Bitmap& ThreeDeeImage::shownPicture() const
{
    return orEmpty(shownFace_ == Face::Up ? front_ : back_);
}

void ThreeDeeImage::update()
{
    // Has to come first: the corners below are projected with the world matrix it computes.
    ThreeDeeComponent::update();
    const Fixed halfWidth = getWidth3D() / 2;
    const Fixed halfHeight = getHeight3D() / 2;
    // The rectangle is centred on the model's origin, so rotations turn it about its middle. The
    // corner order matches the texture corners used by QuadRasterizer.
    const std::array<FixedTriple, 4> model{{{-halfWidth, -halfHeight, 0},
                                            {halfWidth, -halfHeight, 0},
                                            {halfWidth, halfHeight, 0},
                                            {-halfWidth, halfHeight, 0}}};
    std::array<double, 4> xs{};
    std::array<double, 4> ys{};
    for (std::size_t i = 0; i < 4; ++i) {
        const FixedTriple p = getWorldMatrix().apply(model[i]);
        depths_[i] = fromFixed(p.z);
        // Perspective is the division by depth: x = 100 at depth 2 lands at 50, before the screen
        // offset is added.
        xs[i] = fromFixed(fixedQuotient(p.x, p.z)) + getScreenOffset().x;
        ys[i] = fromFixed(fixedQuotient(p.y, p.z)) + getScreenOffset().y;
    }
    const Corner c0{xs[0], ys[0]};
    const Corner c1{xs[1], ys[1]};
    const Corner c2{xs[2], ys[2]};
    // Three corners settle the direction. A card seen exactly edge-on gives 0 and counts as Up.
    shownFace_ = turn(c0, c1, c2) < 0.0 ? Face::Down : Face::Up;
    if (shownFace_ == Face::Down) {
        // The back is seen from behind: exchanging left and right keeps it unmirrored.
        std::swap(xs[0], xs[1]);
        std::swap(ys[0], ys[1]);
        std::swap(xs[2], xs[3]);
        std::swap(ys[2], ys[3]);
        // Depths move with their corners, since cornerDepths() and corners() are matched by index.
        std::swap(depths_[0], depths_[1]);
        std::swap(depths_[2], depths_[3]);
    }
    placeOnScreen(xs, ys);
}

void ThreeDeeImage::placeOnScreen(const std::array<double, 4>& xs, const std::array<double, 4>& ys)
{
    double left = getX();
    double top = getY();
    if (isAutoPlaced()) {
        // The corners keep their fractions relative to the whole-pixel bounds, so a slow
        // flight does not jitter by a pixel at a time.
        const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
        const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
        // With x from 10.4 to 52.2, left is 10, the width is 53 - 10 = 43 and the leftmost corner
        // is kept at 0.4.
        left = std::floor(*minX);
        top = std::floor(*minY);
        const auto width = static_cast<std::int32_t>(std::ceil(*maxX) - left);
        const auto height = static_cast<std::int32_t>(std::ceil(*maxY) - top);
        setLocation(static_cast<std::int32_t>(left), static_cast<std::int32_t>(top));
        setSize(width, height);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        corners_[i] = {xs[i] - left, ys[i] - top};
    }
    repaint();
}

void ThreeDeeImage::paint(Bitmap& bitmap)
{
    QuadRasterizer::Quad quad{};
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i] = {corners_[i].x, corners_[i].y, 1.0};
    }
    QuadRasterizer::draw(bitmap, shownPicture(), quad);
}

bool ThreeDeeImage::contains(std::int32_t x, std::int32_t y) const
{
    if (!getBounds().contains(x, y)) {
        return false;
    }
    // The pixel's centre is tested, in the component's own coordinates; the quadrilateral is split
    // along the diagonal from corner 0 to corner 2.
    const Corner p{static_cast<double>(x - getX()) + 0.5, static_cast<double>(y - getY()) + 0.5};
    return insideTriangle(corners_[0], corners_[1], corners_[2], p) || insideTriangle(corners_[2], corners_[3], corners_[0], p);
}

}  // namespace zvt
