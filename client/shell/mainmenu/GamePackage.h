#pragma once

#include <cstdint>
#include <string>

namespace tabrina {

// One game package as the configuration "main" describes it: the module to load, the game
// number and variation the server knows it by, and what the menu shows of it.
struct GamePackage {
    std::int32_t index = 0;
    // "main.packages(<index>).package", below which its pictures are configured.
    std::string prefix;
    std::string name;
    std::uint16_t code = 0;
    std::uint16_t variation = 0;
    std::string displayName;
    std::string type;
    std::string description;

    // The key of the saved-game lookup: variation in the high half, game number in the low.
    static std::uint32_t key(std::uint16_t variation, std::uint16_t code)
    {
        return static_cast<std::uint32_t>(variation) << 16 | code;
    }
    std::uint32_t key() const { return key(variation, code); }
};

}  // namespace tabrina
