/*
 * Speaks the result of a spin as a chain of sounds driven by their own end events. announce starts
 * the first sound, onEvent hears it end and next picks the one that follows, until step_ is back
 * to Idle. The sounds carry no order of their own: step_ alone says where the chain stands, which
 * is why stop can break it anywhere.
 */
#include "Announcer.h"

#include "LcdHistory.h"

#include "audio/Sound.h"

namespace roulette {

namespace {

constexpr std::int32_t kHighestPlain = 36;

std::unique_ptr<zvt::Sound> sound(const std::string& prefix, const char* name, std::size_t index)
{
    return std::make_unique<zvt::Sound>(prefix + "." + name + "(" + std::to_string(index) + ")");
}

}  // namespace

Announcer::Announcer(const std::string& prefix, zvt::Sound& playerWins) : playerWins_(playerWins)
{
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        numbers_[i] = sound(prefix, "numbersSound", i);
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        colours_[i] = sound(prefix, "blackredSound", i);
        parities_[i] = sound(prefix, "evenoddSound", i);
    }
    for (auto* group : {&colours_, &parities_}) {
        for (const auto& each : *group)
            each->addListener(*this);
    }
    // Listening starts once every sound exists; playerWins_ is not owned here, so the destructor
    // has to take that listener off again.
    for (const auto& each : numbers_)
        each->addListener(*this);
    playerWins_.addListener(*this);
}

Announcer::~Announcer()
{
    stop();
    playerWins_.removeListener(*this);
}

void Announcer::announce(std::int32_t number, bool playerWon)
{
    if (number < 1 || number > static_cast<std::int32_t>(kNumbers))
        return;
    stop();
    number_ = number;
    playerWon_ = playerWon;
    say(Step::Number, *numbers_[static_cast<std::size_t>(number - 1)]);
}

void Announcer::stop()
{
    // Idle comes first, so that an end event arriving from here on starts nothing.
    step_ = Step::Idle;
    if (speaking_ != nullptr)
        speaking_->stop(zvt::Notify::No);
    speaking_ = nullptr;
}

void Announcer::onEvent(const zvt::Event& event)
{
    if (event.type == zvt::SOUND_ENDED && step_ != Step::Idle)
        next();
}

void Announcer::say(Step step, zvt::Sound& sound)
{
    step_ = step;
    speaking_ = &sound;
    sound.stop(zvt::Notify::No);
    sound.play(0, 0);
}

// For 17 the chain is number, black (colours_[0]), odd (17 % 2 = 1), then the win if there is one;
// 37 and 38 go from the number straight to the win.
void Announcer::next()
{
    const bool plain = number_ <= kHighestPlain;
    switch (step_) {
    case Step::Number:
        if (plain) {
            say(Step::Colour, *colours_[LcdHistory::kindOf(number_) == LcdHistory::Kind::Red ? 1 : 0]);
            return;
        }
        break;
    case Step::Colour: say(Step::Parity, *parities_[static_cast<std::size_t>(number_ % 2)]); return;
    default: break;
    }
    if (step_ != Step::Win && playerWon_) {
        say(Step::Win, playerWins_);
        return;
    }
    step_ = Step::Idle;
    speaking_ = nullptr;
}

}  // namespace roulette
