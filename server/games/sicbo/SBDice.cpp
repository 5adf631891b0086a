/*
 * Throws three dice by shuffling a fresh list of the six faces for each die and reading one
 * position of it, and turns a throw into a face count or a text.
 */
#include "SBDice.h"

#include "Shuffler.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace kelvary {

namespace {

// The shuffled position each die is read from: first, third, second.
constexpr std::array<std::size_t, SBDice::COUNT> READ_POSITIONS = {0, 2, 1};

int shuffledFace(std::size_t position)
{
    // The faces are held as doubles from 1.0 to 6.0; whole numbers this small convert back to int
    // exactly.
    std::vector<double> faces(SBDice::FACES);
    std::iota(faces.begin(), faces.end(), 1.0);
    return static_cast<int>(Shuffler::shuffle(faces)[position]);
}

}  // namespace

SBDice SBDice::thrown()
{
    Faces faces{};
    for (std::size_t die = 0; die < COUNT; ++die)
        faces[die] = shuffledFace(READ_POSITIONS[die]);
    return SBDice(faces);
}

int SBDice::count(int face) const { return static_cast<int>(std::count(faces_.begin(), faces_.end(), face)); }

std::string SBDice::toString() const
{
    return std::to_string(faces_[0]) + "/" + std::to_string(faces_[1]) + "/" + std::to_string(faces_[2]);
}

}  // namespace kelvary
