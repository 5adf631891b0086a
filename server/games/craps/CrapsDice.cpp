/*
 * Throws two dice by shuffling the faces 1 to 6 anew for each die.
 */
#include "CrapsDice.h"

#include "Shuffler.h"

#include <numeric>
#include <vector>

namespace kelvary {

namespace {

// The shuffled position each die is read from.
constexpr std::size_t FIRST_DIE_POSITION = 0;
constexpr std::size_t SECOND_DIE_POSITION = 1;

int shuffledFace(std::size_t position)
{
    std::vector<double> faces(CrapsDice::FACES);
    std::iota(faces.begin(), faces.end(), 1.0);
    return static_cast<int>(Shuffler::shuffle(faces)[position]);
}

}  // namespace

CrapsDice CrapsDice::thrown()
{
    // Two separate shuffles let both dice show the same face; two positions of one shuffle never
    // could.
    const int first = shuffledFace(FIRST_DIE_POSITION);
    return CrapsDice(first, shuffledFace(SECOND_DIE_POSITION));
}

}  // namespace kelvary
