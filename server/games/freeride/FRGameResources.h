#pragma once

#include "GameResources.h"

namespace kelvary {

// The Free Ride table's texts, beside the shared ones.
class FRGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override;
};

}  // namespace kelvary
