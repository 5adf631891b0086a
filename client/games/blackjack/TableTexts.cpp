/*
 * Fills the table's texts from the configuration and formats money and round numbers with them.
 * load() starts from the defaults in the struct and replaces only what it finds, so each text is
 * usable even with no configuration. The format strings are configurable too, so they pass through
 * formatChecked(), with a fixed format as the fallback.
 */
#include "TableTexts.h"

#include "base/CheckedFormat.h"
#include "base/ConfigManager.h"

namespace blackjack {

namespace {

constexpr std::string_view kGlobalPrefix = "zvt";
constexpr double kCentsPerDollar = 100.0;

void read(std::string_view prefix, std::string_view key, std::string& text)
{
    const char* value = nullptr;
    // A missing key or a null value leaves the default in place; an empty string that is found
    // does replace it.
    if (zvt::ConfigManager::lookup(prefix, key, &value) && value != nullptr)
        text = value;
}

}  // namespace

TableTexts TableTexts::load(std::string_view prefix)
{
    TableTexts texts;
    read(prefix, "data.strings.placeYourBet.text", texts.placeYourBet);
    read(prefix, "data.strings.minBet.text", texts.minBet);
    read(prefix, "data.strings.maxBet.text", texts.maxBet);
    read(prefix, "data.strings.or.text", texts.orText);
    read(prefix, "data.strings.blackjack.text", texts.blackjack);
    read(prefix, "data.strings.bust.text", texts.bust);
    read(prefix, "data.strings.push.text", texts.push);
    read(kGlobalPrefix, "globals.strings.dealerwins.text", texts.dealerWins);
    read(kGlobalPrefix, "globals.strings.playerwins.text", texts.playerWins);
    read(prefix, "data.strings.uWin.text", texts.youWin);
    read(prefix, "data.strings.playerWinsInsurance.text", texts.playerWinsInsurance);
    read(prefix, "data.strings.playerWinsInsuranceBet.text", texts.playerWinsInsuranceBet);
    read(prefix, "data.strings.dealerDoesNotHaveBlackjack.text", texts.dealerHasNoBlackjack);
    read(kGlobalPrefix, "globals.strings.roundID.text", texts.roundId);
    read(prefix, "data.strings.dollarFormat.text", texts.dollarFormat);
    return texts;
}

std::string TableTexts::dollars(std::int32_t cents) const
{
    // Dividing by a double keeps the cents: 1250 becomes 12.5, shown as 12.50 by the default
    // format.
    const double amount = cents / kCentsPerDollar;
    return zvt::formatChecked(dollarFormat, amount).value_or(zvt::CheckedFormat::print("%.2f", amount));
}

std::string TableTexts::round(std::uint32_t id) const
{
    return zvt::formatChecked(roundId, id).value_or(zvt::CheckedFormat::print("Round #%u\n", id));
}

std::string TableTexts::limit(const std::string& caption, std::int32_t cents) const
{
    return caption + " " + dollars(cents);
}

std::string TableTexts::payout(std::int32_t cents) const
{
    // With the default texts, 1250 cents gives "You win:12.50".
    return youWin + ":" + dollars(cents);
}

}  // namespace blackjack
