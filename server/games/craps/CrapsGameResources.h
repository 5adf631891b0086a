#pragma once

#include "GameResources.h"

namespace kelvary {

// The craps table's texts, beside the shared ones.
class CrapsGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override;
};

}  // namespace kelvary
