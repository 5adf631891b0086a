/*
 * Moves a group of chips off the table while fading them, then removes their pictures and
 * broadcasts one finish event. start() gives each chip two motions, and onEvent() waits for the
 * longer one.
 */
#include "SlidingChips.h"

#include "gui/EasingCurve.h"
#include "gui/ZContainer.h"

#include <algorithm>

namespace tabrina {

namespace {

constexpr float kTransparent = 0.0F;

}  // namespace

SlidingChips::SlidingChips(zvt::ZContainer& table) : table_(table) {}

SlidingChips::~SlidingChips() = default;

void SlidingChips::takeOffTable()
{
    for (const zvt::PlacedChipStack::Chip& chip : group_) {
        if (table_.hasChild(*chip.picture)) {
            table_.removeChild(*chip.picture);
        }
    }
}

void SlidingChips::start(std::vector<zvt::PlacedChipStack::Chip> chips, const SlideSettings& settings)
{
    // The chips of an earlier group leave the table as they go.
    group_ = std::move(chips);
    // An empty group never counts as sliding, so no finish event follows it.
    sliding_ = !group_.empty();
    // The longer motion carries the completion id, and a tie goes to the fade. With a slide of 750
    // and a fade of 800 the fade ends the chip's motion.
    const bool fadeEnds = settings.fadeOutTime >= settings.slideOutTime;
    const std::int32_t fadeId = fadeEnds ? kCompletionId : kStepId;
    const std::int32_t slideId = fadeEnds ? kStepId : kCompletionId;
    for (const zvt::PlacedChipStack::Chip& chip : group_) {
        zvt::Picture& picture = *chip.picture;
        const zvt::Point target = chip.value != 0 ? settings.playerHidePoint : settings.dealerHidePoint;
        picture.completionEvents().addListener(*this);
        picture.moveTo(slideId, settings.slideOutTime, target.x, target.y, zvt::Curves::linear, zvt::Curves::linear,
                       zvt::Curves::smooth);
        picture.fadeTo(fadeId, settings.fadeOutTime, kTransparent, zvt::Curves::smooth);
    }
}

bool SlidingChips::inGroup(const zvt::Component* component) const
{
    return std::any_of(group_.begin(), group_.end(),
                       [&](const zvt::PlacedChipStack::Chip& chip) { return chip.picture.get() == component; });
}

void SlidingChips::onEvent(const zvt::Event& event)
{
    // Motions of an earlier group and the shorter motion of each chip are ignored.
    if (event.type != zvt::MOTION_FINISHED || event.a != kCompletionId || !sliding_ || !inGroup(event.source)) {
        return;
    }
    // All chips share the same times, so the first completion ends the whole group and later ones
    // stop at the check above.
    sliding_ = false;
    takeOffTable();
    zvt::Event finished;
    finished.type = zvt::MOTION_FINISHED;
    finished.a = kCompletionId;
    finishEvents_.broadcast(finished);
}

}  // namespace tabrina
