/*
 * Refuses bets above the maximum and counts the refusals, opening a box only now and then.
 */
#include "MaxBetRule.h"

#include "base/ConfigManager.h"

namespace tabrina {

namespace {

constexpr std::string_view kGlobalPrefix = "zvt";

}  // namespace

MaxBetRule::MaxBetRule() : MaxBetRule(&showMaxBetBox) {}

MaxBetRule::MaxBetRule(MaxBetPopUp popUp) : popUp_(std::move(popUp)) {}

bool MaxBetRule::checkMaxBet(std::int32_t amount, std::int32_t maximum)
{
    if (amount <= maximum)
        return false;
    ++counter_;
    // With N = 2 the counter reaches 1, 2 and 3, and the third refusal opens the box. Accepted
    // amounts leave the counter alone. It is reset before the modal box runs.
    if (counter_ > timesBeforePopUp()) {
        counter_ = 0;
        popUp_(popUpText());
    }
    return true;
}

std::int32_t MaxBetRule::timesBeforePopUp()
{
    std::int32_t times = kDefaultTimesBeforePopUp;
    zvt::ConfigManager::getInt(kGlobalPrefix, "globals.strings.numTimesBeforePopUp", times);
    return times;
}

std::string_view MaxBetRule::popUpText()
{
    const char* text = nullptr;
    if (zvt::ConfigManager::lookup(kGlobalPrefix, "globals.strings.maxBetReached", &text) && text != nullptr)
        return text;
    return kDefaultText;
}

}  // namespace tabrina
