/*
 * Slides a chip stack towards a point while fading it out, then empties it and puts it back where
 * it started. A stack is listed in sliding_ from slide until settle, which runs when the fade ends
 * or when a caller cuts the slide short. The end of the movement itself is ignored.
 */
#include "ChipSlides.h"

#include "cards/ChipStack.h"

#include <algorithm>

namespace blackjack {

ChipSlides::~ChipSlides() = default;

void ChipSlides::slide(zvt::ChipStack& stack, zvt::Point target)
{
    if (stack.getTotal() <= 0 || isSliding(stack))
        return;
    sliding_.push_back({&stack, stack.getLocation()});
    stack.completionEvents().addListener(*this);
    stack.moveTo(kSlideId, timing_.slideMs, target.x - stack.getWidth() / 2, target.y - stack.getHeight() / 2,
                 zvt::Curves::linear, zvt::Curves::linear, zvt::Curves::easeIn);
    stack.fadeTo(kFadeId, timing_.fadeMs, 0.0F, zvt::Curves::linear);
}

bool ChipSlides::isSliding(const zvt::ChipStack& stack) const
{
    return std::any_of(sliding_.begin(), sliding_.end(), [&stack](const Sliding& s) { return s.stack == &stack; });
}

void ChipSlides::settle(zvt::ChipStack& stack)
{
    const auto home = std::find_if(sliding_.begin(), sliding_.end(), [&stack](const Sliding& s) { return s.stack == &stack; });
    if (home == sliding_.end())
        return;
    // The place is copied out first because the erase invalidates the iterator.
    const zvt::Point place = home->home;
    sliding_.erase(home);
    stack.stopMotions();
    stack.stopFade();
    stack.clearAll();
    stack.setLocation(place);
    stack.setConstantAlpha(1.0F);
    stack.completionEvents().removeListener(*this);
}

void ChipSlides::onEvent(const zvt::Event& event)
{
    if (event.type != zvt::MOTION_FINISHED || event.a != kFadeId)
        return;
    for (const Sliding& s : sliding_) {
        if (s.stack == event.source) {
            // settle erases from the vector being looped over, so the loop must end here.
            settle(*s.stack);
            return;
        }
    }
}

}  // namespace blackjack
