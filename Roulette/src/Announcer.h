#pragma once

#include "gui/EventListener.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zvt {
class Sound;
}

namespace roulette {

// The croupier calling the winning number: the number, then for 1 to 36 its colour and its
// parity, then the player's win when there was one; each call waits for the one before.
class Announcer : public zvt::EventListener {
public:
    static constexpr std::size_t kNumbers = 38;

    // The win sound belongs to the table; it must outlive the announcer.
    Announcer(const std::string& prefix, zvt::Sound& playerWins);
    ~Announcer() override;

    void announce(std::int32_t number, bool playerWon);
    void stop();

    void onEvent(const zvt::Event& event) override;

private:
    enum class Step { Idle, Number, Colour, Parity, Win };

    void say(Step step, zvt::Sound& sound);
    void next();

    std::array<std::unique_ptr<zvt::Sound>, kNumbers> numbers_;
    std::array<std::unique_ptr<zvt::Sound>, 2> colours_;   // black, red
    std::array<std::unique_ptr<zvt::Sound>, 2> parities_;  // even, odd
    zvt::Sound& playerWins_;
    zvt::Sound* speaking_ = nullptr;
    Step step_ = Step::Idle;
    std::int32_t number_ = 0;
    bool playerWon_ = false;
};

}  // namespace roulette
