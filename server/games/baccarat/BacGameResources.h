#pragma once

#include "GameResources.h"

namespace kelvary {

// The baccarat table's texts, beside the shared ones.
class BacGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override;
};

}  // namespace kelvary
