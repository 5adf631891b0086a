#pragma once

#include "GameResources.h"

namespace kelvary {

// The Battle Royal table's texts, beside the shared ones.
class BRGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override;
};

}  // namespace kelvary
