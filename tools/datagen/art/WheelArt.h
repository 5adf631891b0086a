#pragma once

#include "art/Canvas.h"
#include "core/Geometry.h"

#include <array>
#include <string>

namespace datagen {

class Lettering;

// A double-zero roulette wheel seen from above. Places around it are counted in pocket steps,
// 1/38 of a turn each, clockwise from the top. The bowl with its ball track stands still; the
// wheelhead (numbers, pockets, cone) and the turret turn. A pocket holds a number 1..36, 37
// for "0" or 38 for "00".
class WheelArt {
public:
    static constexpr int kPockets = 38;
    static constexpr int kZero = 37;
    static constexpr int kDoubleZero = 38;

    enum class Pocket {
        Red,
        Black,
        Green
    };

    // The pockets clockwise, as on a real double-zero wheel.
    static const std::array<int, kPockets>& order();
    // Where `number` stands in order().
    static int indexOf(int number);
    static Pocket pocket(int number);
    static bool isRed(int number) { return pocket(number) == Pocket::Red; }
    // "0", "00", or the number.
    static std::string label(int number);

    // A wheel `size` pixels across; a smoked cover hides the ball track from step `coverFrom`
    // clockwise to step `coverTo`.
    WheelArt(const Lettering& lettering, int size, double coverFrom, double coverTo);

    int size() const { return size_; }

    // Pocket order()[k] stands at step k + turn.
    Canvas wheel(double turn) const;
    // The turret's spokes turned like wheel(turn), and their shadow on the cone.
    Canvas spokes(double turn) const;
    Canvas spokeShadow(double turn) const;
    // The ball running anticlockwise on the ball track, with a fading trail behind it.
    Canvas ballOnTrack(double step) const;
    // The ball resting in the pocket ring.
    Canvas ballInPocket(double step) const;
    Canvas empty() const;

    // The wheelhead magnified in a window: pocket order()[k] under the window's centre, with the
    // ball resting in it or not. Clockwise is to the right.
    Canvas closeUp(Size window, int k, bool withBall) const;
    // The ball alone at the window's centre, `lift` pixels above its pocket.
    Canvas closeUpBall(Size window, double lift) const;

private:
    void bowl(cairo_t* cr) const;
    void cover(cairo_t* cr) const;
    void head(cairo_t* cr, double turn) const;
    void numbers(cairo_t* cr, double turn) const;
    void turret(cairo_t* cr, double turn, bool shadow) const;
    void ball(cairo_t* cr, double x, double y, double radius, double alpha) const;
    // The centre of the picture: its middle, where the wheel turns.
    double centre() const { return size_ / 2.0; }
    double radius() const { return size_ / 2.0 - 1; }
    // Wheel units to a window's pixels, the pocket under its centre at the top of the wheel.
    void closeTransform(cairo_t* cr, Size window) const;

    const Lettering& lettering_;
    int size_;
    double coverFrom_;
    double coverTo_;
};

}  // namespace datagen
