#pragma once

#include "gui/EventListener.h"
#include "gui/EventSource.h"
#include "cards/PlacedChipStack.h"
#include "SlideSettings.h"

#include <cstdint>
#include <vector>

namespace zvt {
class ZContainer;
}

namespace tabrina {

// The chips of a finished round leaving a layout table as one group: a chip whose spot won
// (value not 0) slides to the player's hide point, any other to the dealer's, each fading out
// as it goes. The longer of a chip's motion and fade (the fade when they are equal) ends with
// kCompletionId; the first such end takes the whole group off the table and broadcasts
// MOTION_FINISHED with a = kCompletionId on finishEvents().
class SlidingChips : public zvt::EventListener {
public:
    static constexpr std::int32_t kCompletionId = 666999;
    // The shorter of a chip's two movements.
    static constexpr std::int32_t kStepId = 666998;

    // The chips' table; it must outlive this object.
    explicit SlidingChips(zvt::ZContainer& table);
    SlidingChips(const SlidingChips&) = delete;
    SlidingChips& operator=(const SlidingChips&) = delete;
    ~SlidingChips() override;

    // The chips (children of the table) start at once. A group still sliding from before is
    // taken off the table first. An empty group has nothing to do and tells nothing.
    void start(std::vector<zvt::PlacedChipStack::Chip> chips, const SlideSettings& settings);
    bool isSliding() const { return sliding_; }
    zvt::EventSource& finishEvents() { return finishEvents_; }

    void onEvent(const zvt::Event& event) override;

private:
    void takeOffTable();
    bool inGroup(const zvt::Component* component) const;

    zvt::ZContainer& table_;
    // Kept (off the table) after the end until the next group or the end of this object, as
    // the end is told from inside a chip's own timer.
    std::vector<zvt::PlacedChipStack::Chip> group_;
    bool sliding_ = false;
    zvt::EventSource finishEvents_;
};

}  // namespace tabrina
