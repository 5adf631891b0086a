#pragma once

#include "gui/EventListener.h"
#include "platform/Point.h"

#include <cstdint>
#include <vector>

namespace zvt {
class ChipStack;
}

namespace blackjack {

// Chip stacks that leave the table: each slides towards a hide point while it fades out,
// then is emptied and put back at its place, ready for the next bet.
class ChipSlides : public zvt::EventListener {
public:
    static constexpr std::int32_t kFadeId = 7301;
    static constexpr std::int32_t kSlideId = 7302;

    struct Timing {
        std::int32_t slideMs = 500;
        std::int32_t fadeMs = 500;
    };

    explicit ChipSlides(Timing timing) : timing_(timing) {}
    ~ChipSlides() override;
    ChipSlides(const ChipSlides&) = delete;
    ChipSlides& operator=(const ChipSlides&) = delete;

    // The stack's centre goes to `target`; an empty stack stays where it is.
    void slide(zvt::ChipStack& stack, zvt::Point target);
    // Ends a slide at once: the stack is empty and back home.
    void settle(zvt::ChipStack& stack);
    bool isSliding(const zvt::ChipStack& stack) const;

    void onEvent(const zvt::Event& event) override;

private:
    struct Sliding {
        zvt::ChipStack* stack = nullptr;
        zvt::Point home;
    };

    Timing timing_;
    std::vector<Sliding> sliding_;
};

}  // namespace blackjack
