#pragma once

#include <cstdint>
#include <optional>

namespace mms {
class MMSIncomingMessage;
}

namespace tabrina {

// An unfinished round the server reports in its answer to the saved-game query (type 201,
// status 1): part 0 holds the variation at bytes 4 and 5, part 1 the game number (its low 16
// bits count), part 2 the round number.
struct SavedRound {
    static constexpr std::int32_t kType = 201;

    std::uint16_t variation = 0;
    std::uint16_t code = 0;
    std::int32_t round = 0;

    // Nothing for another type, another status (no saved round) or a message too short.
    static std::optional<SavedRound> read(const mms::MMSIncomingMessage& message);
};

}  // namespace tabrina
