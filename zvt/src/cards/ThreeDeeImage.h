#pragma once

#include "cards/ThreeDeeComponent.h"

#include <array>
#include <memory>
#include <string_view>

namespace zvt {

class Bitmap;

// A picture with a front and a back in the pseudo-3D world: its four corners are projected,
// the face towards the eye is chosen by their rotational order, and the picture is drawn as a
// textured quadrilateral through them.
class ThreeDeeImage : public ThreeDeeComponent {
public:
    // A projected corner in the component's own pixel coordinates.
    struct Corner {
        double x = 0.0;
        double y = 0.0;
    };
    using Corners = std::array<Corner, 4>;

    // The pictures "<prefix>.ThreeDeeImage.frontTexture" and ".backTexture"; a size not
    // configured becomes the larger width and height of the two.
    explicit ThreeDeeImage(std::string_view prefix);
    ~ThreeDeeImage() override;

    void update() override;
    void paint(Bitmap& bitmap) override;
    bool contains(std::int32_t x, std::int32_t y) const override;

    // Replaces a picture; the image keeps its size.
    void setFront(std::unique_ptr<Bitmap> picture);
    void setBack(std::unique_ptr<Bitmap> picture);
    Face shownFace() const { return shownFace_; }
    const Corners& corners() const { return corners_; }
    // The depth (after the view) of each corner, in the order of corners().
    const std::array<double, 4>& cornerDepths() const { return depths_; }

protected:
    const Bitmap& shownPicture() const;

private:
    static std::unique_ptr<Bitmap> loadPicture(const std::string& prefix);
    static const Bitmap& orEmpty(const std::unique_ptr<Bitmap>& picture);
    void placeOnScreen(const std::array<double, 4>& xs, const std::array<double, 4>& ys);

    std::unique_ptr<Bitmap> front_;
    std::unique_ptr<Bitmap> back_;
    Corners corners_{};
    std::array<double, 4> depths_{1.0, 1.0, 1.0, 1.0};
    Face shownFace_ = Face::Up;
};

}  // namespace zvt
