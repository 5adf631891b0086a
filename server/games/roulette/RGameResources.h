#pragma once

#include "GameResources.h"

namespace kelvary {

// The roulette table's texts, the names of the bet kinds, beside the shared ones.
class RGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override;
};

}  // namespace kelvary
