#pragma once

#include "GameResources.h"

namespace kelvary {

// The Red Dog table's texts, beside the shared ones.
class RDGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override;
};

}  // namespace kelvary
