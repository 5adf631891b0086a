/*
 * Converts cards between rank and suit, a single number and a short text. The number is always
 * derived from the other two, so each change of rank or suit must be followed by recomputeCode.
 */
#include "Card.h"

#include <array>

namespace kelvary {

namespace {

constexpr std::array<const char*, 5> SUIT_TEXTS = {"", "H", "S", "D", "C"};
constexpr std::array<const char*, 14> RANK_TEXTS = {"JOK", "A", "2", "3", "4", "5", "6",
                                                   "7",   "8", "9", "10", "J", "Q", "K"};

}  // namespace

Card::Card(int rank, int suit) : rank_(rank), suit_(suit) { recomputeCode(); }

Card Card::fromCode(int code)
{
    Card card;
    if (code == JOKER_CODE) {
        card.rank_ = 0;
        card.suit_ = 0;
    } else if (code >= 0) {
        // With 13 ranks to a suit, code 27 gives rank 2 and suit 3, shown as D2; recomputeCode
        // turns them back into 2 * 13 + 1 = 27.
        card.rank_ = code % RANKS_PER_SUIT + 1;
        card.suit_ = code / RANKS_PER_SUIT + 1;
    }
    card.recomputeCode();
    return card;
}

void Card::setRank(int rank)
{
    if (rank < 0 || rank > KING)
        return;
    rank_ = rank;
    // A joker loses its suit, so giving it a normal rank later leaves the code at -1.
    if (rank == 0)
        suit_ = 0;
    recomputeCode();
}

void Card::recomputeCode()
{
    if (rank_ == 0)
        code_ = JOKER_CODE;
    else if (rank_ < ACE || rank_ > KING || suit_ < 1 || suit_ > SUITS)
        code_ = -1;
    else
        code_ = static_cast<std::int8_t>((suit_ - 1) * RANKS_PER_SUIT + (rank_ - 1));
}

std::string Card::toString() const
{
    if (rank_ < 0 || rank_ >= static_cast<int>(RANK_TEXTS.size()) || suit_ < 0 ||
        suit_ >= static_cast<int>(SUIT_TEXTS.size()))
        return "NOTHING";
    return std::string(SUIT_TEXTS[static_cast<std::size_t>(suit_)]) + RANK_TEXTS[static_cast<std::size_t>(rank_)];
}

}  // namespace kelvary
