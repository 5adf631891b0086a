#pragma once

#include "GameResources.h"

namespace kelvary {

// The Caribbean poker table's texts, beside the shared ones.
class CPGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override;
};

}  // namespace kelvary
