#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace kelvary {

// One throw of the three dice.
class SBDice {
public:
    static constexpr int FACES = 6;
    static constexpr std::size_t COUNT = 3;
    using Faces = std::array<int, COUNT>;

    explicit SBDice(const Faces& faces) : faces_(faces) {}
    // A fair throw: each die is read from its own freshly shuffled set of six faces, from the
    // process's random source.
    static SBDice thrown();
    static bool isFace(int value) { return value >= 1 && value <= FACES; }

    const Faces& faces() const { return faces_; }
    int total() const { return faces_[0] + faces_[1] + faces_[2]; }
    // How many dice show `face`.
    int count(int face) const;
    std::string toString() const;

private:
    Faces faces_;
};

}  // namespace kelvary
