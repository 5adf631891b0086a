#pragma once

#include "GameResources.h"

namespace kelvary {

// The blackjack table's texts, beside the shared ones.
class BJGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override;
};

}  // namespace kelvary
