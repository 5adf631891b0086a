#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvary {

// The test hook of every table: codes (cards or dice faces) that the next deal takes before its
// own, once. Tables check a stack against their deck before keeping it.
class StackedDeck {
public:
    // What a stack is checked against; the words end the texts of its refusals.
    struct Rules {
        std::size_t length;          // the most codes a stack holds
        std::string_view holder;     // what holds them: "shoe" or "deck"
        std::size_t codes;           // every code lies below this
        std::string_view outside;    // said of a code that does not
        std::string_view repeated;   // said of a code given again; empty where codes may repeat
    };

    // A shoe of several 52-card decks: any card, as often as the stack likes.
    static Rules shoe(std::size_t length);
    // One deck: each of its `cards` at most once; a repeat is refused as `repeated`.
    static Rules deck(std::size_t cards, std::string_view repeated);

    // MessageNAKException naming the first fault: a stack longer than the holder, a code outside
    // the codes or a repeat the rules refuse.
    static void validate(const std::vector<std::uint8_t>& codes, const Rules& rules);

    // Keeps codes for the next deal, in place of any still pending.
    void stack(std::vector<std::uint8_t> codes) { codes_ = std::move(codes); }
    // How many codes wait for the next deal.
    std::size_t pending() const { return codes_ ? codes_->size() : 0; }
    // Lays the pending codes over the first entries of `shoe` and drops them.
    void layOver(std::vector<std::uint8_t>& shoe);
    // The pending codes, then `deck` in its order without them, so that no card comes twice;
    // drops them.
    std::vector<std::uint8_t> onTopOf(std::vector<std::uint8_t> deck);

private:
    std::optional<std::vector<std::uint8_t>> codes_;
};

}  // namespace kelvary
