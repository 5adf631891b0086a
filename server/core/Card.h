#pragma once

#include <cstdint>
#include <string>

namespace kelvary {

// A playing card and its one-byte code (suit - 1) * 13 + (rank - 1); 52 is the joker.
// Suits: 1 hearts, 2 spades, 3 diamonds, 4 clubs. Ranks: 1 ace ... 13 king.
class Card {
public:
    static constexpr int JOKER_CODE = 52;
    static constexpr int RANKS_PER_SUIT = 13;
    static constexpr int SUITS = 4;
    static constexpr int ACE = 1;
    static constexpr int KING = 13;

    // The invalid card: rank, suit and code all -1.
    Card() = default;
    Card(int rank, int suit);
    static Card fromCode(int code);
    static Card joker() { return fromCode(JOKER_CODE); }

    int rank() const { return rank_; }
    int suit() const { return suit_; }
    std::int8_t code() const { return code_; }
    bool isJoker() const { return code_ == JOKER_CODE; }

    // Accepts 0..13 only; 0 makes the card the joker.
    void setRank(int rank);

    // The suit letter and the rank, e.g. "SQ"; "JOK" for the joker; "NOTHING" when out of range.
    std::string toString() const;

    bool operator==(const Card& other) const { return code_ == other.code_; }

private:
    void recomputeCode();

    int rank_ = -1;
    int suit_ = -1;
    std::int8_t code_ = -1;
};

}  // namespace kelvary
