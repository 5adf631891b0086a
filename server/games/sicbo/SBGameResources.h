#pragma once

#include "GameResources.h"

namespace kelvary {

// The sic bo table's texts, beside the shared ones.
class SBGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override;
};

}  // namespace kelvary
