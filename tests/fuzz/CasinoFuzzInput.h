#pragma once

#include "MMSIncomingMessage.h"
#include "MMSMessage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace casinofuzz {

// A fuzz input of the game server: a seed for the random source, then messages in a compact
// form that mutations mostly keep whole. Each message is a type selector, a status selector, a
// part count and every part as a one-byte length and its bytes; a message cut short by the
// end of the input is dropped. Logout has no selector: it would end the fuzzer's process.
class CasinoFuzzInput {
public:
    // The types a selector picks from (selector modulo the size); game requests weigh most.
    static constexpr std::array<std::int32_t, 16> TYPES = {1, 2, 4, 4, 4, 4, 4, 4, 5, 5, 6, 9, 9, 7, 204, 103};
    static constexpr std::int32_t STATUSES = 3;
    static constexpr std::size_t LONGEST_PART = 255;

    CasinoFuzzInput(const std::uint8_t* data, std::size_t size);

    std::uint16_t seed() const { return seed_; }
    // The next message; nothing at the end of the input.
    std::optional<mms::MMSIncomingMessage> next();

    // The input that replays `messages` under `seed`. Throws std::invalid_argument for a type
    // without a selector, a status above 2, more than 255 parts or a part longer than 255 bytes.
    static std::vector<std::uint8_t> encode(std::uint16_t seed, const std::vector<const mms::MMSMessage*>& messages);

private:
    std::optional<std::uint8_t> take();

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    std::uint16_t seed_ = 0;
};

}  // namespace casinofuzz
