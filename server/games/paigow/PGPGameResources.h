#pragma once

#include "GameResources.h"

namespace kelvary {

// The Pai Gow table's texts, beside the shared ones.
class PGPGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override;
};

}  // namespace kelvary
