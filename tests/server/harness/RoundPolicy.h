#pragma once

#include <cstdint>
#include <span>

namespace kelvary_testing {

// One game's part in a money-conservation run: what its client sends, and what the replies
// tell the money model. The run adds the casino's own requests and checks the money.
template <typename Outcome>
class RoundPolicy {
public:
    virtual ~RoundPolicy() = default;

    // Every code of the game and one it does not know, sent now and then at any step.
    virtual std::span<const std::int32_t> anyCodes() const = 0;
    // What a client would send next in the round as the replies have shown it.
    virtual std::int32_t nextCode() = 0;
    // Sends one request, checks what the game paid and follows its stakes and wins.
    virtual Outcome request(std::int32_t code) = 0;
    // Another game was started: nothing runs until this one is started again.
    virtual void leave() = 0;
};

}  // namespace kelvary_testing
