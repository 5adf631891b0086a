#pragma once

#include "GameResources.h"

namespace kelvary {

// The video poker machine's texts, the names of the paying hands among them, beside the shared ones.
class VPGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override;
};

}  // namespace kelvary
