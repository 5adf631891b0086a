/*
 * Renders a settlement as one line of text: four labelled numbers, then the items in their stored
 * order, a space before each.
 */
#include "RoundTotals.h"

namespace kelvary {

namespace {

std::string itemText(const RoundTotals::Item& item)
{
    if (const Card* card = std::get_if<Card>(&item))
        return card->toString();
    if (const std::int32_t* number = std::get_if<std::int32_t>(&item))
        return std::to_string(*number);
    // The other two alternatives are ruled out above, so std::get finds a Bet; its type alone is
    // shown.
    return "Bet " + std::to_string(std::get<Bet>(item).type());
}

}  // namespace

std::string RoundTotals::toString() const
{
    std::string text = "RoundTotals : result " + std::to_string(result) + " realResult " + std::to_string(realResult) +
                       " regMoney " + std::to_string(regMoney) + " progMoney " + std::to_string(progMoney);
    for (const Item& item : items) {
        text += ' ';
        text += itemText(item);
    }
    return text;
}

}  // namespace kelvary
