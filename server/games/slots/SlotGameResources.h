#pragma once

#include "GameResources.h"

namespace kelvary {

// The slot machine's texts beside the shared ones.
class SlotGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override;
};

}  // namespace kelvary
