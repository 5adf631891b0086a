#include "ActionQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

enum class Step { First, Second };

// A queue of numbered entries whose player either finishes each entry at once or holds it
// until the test says so, and a log of everything the queue did, in order.
struct ActionQueueTest : testing::Test {
    tabrina::ActionQueue<int, Step> queue{[this](const int& entry) { play(entry); },
                                          [this](const int& entry) { log.push_back("done " + std::to_string(entry)); },
                                          [this](Step step) { follow(step); }};
    std::vector<std::string> log;
    std::function<void(Step)> onStep;
    bool hold = false;
    int depth = 0;
    int deepest = 0;

    void play(int entry)
    {
        log.push_back("play " + std::to_string(entry));
        ++depth;
        deepest = std::max(deepest, depth);
        if (!hold)
            queue.done();
        --depth;
    }

    void follow(Step step)
    {
        log.push_back(step == Step::First ? "first" : "second");
        if (onStep)
            onStep(step);
    }
};

TEST_F(ActionQueueTest, PlaysOneEntryAtATimeAndTheFollowUpOnlyOnceAllAreDone)
{
    hold = true;
    queue.push(1);
    queue.push(2);
    queue.then(Step::First);
    EXPECT_EQ(log, (std::vector<std::string>{"play 1"}));
    EXPECT_FALSE(queue.isIdle());
    queue.done();
    queue.done();
    EXPECT_EQ(log, (std::vector<std::string>{"play 1", "done 1", "play 2", "done 2", "first"}));
    EXPECT_TRUE(queue.isIdle());
    queue.done();  // nothing playing: ignored
    EXPECT_EQ(log.size(), 5U);
}

TEST_F(ActionQueueTest, ALaterFollowUpReplacesOneNotYetRun)
{
    hold = true;
    queue.push(1);
    queue.then(Step::First);
    queue.then(Step::Second);
    queue.done();
    EXPECT_EQ(log, (std::vector<std::string>{"play 1", "done 1", "second"}));
}

// The round's steps queue what they show and name the next step from inside a follow-up.
TEST_F(ActionQueueTest, EntriesFinishedAtOnceDoNotNestAndAFollowUpMayQueueTheNextStep)
{
    constexpr int kEntries = 10000;
    onStep = [this](Step step) {
        if (step == Step::First) {
            queue.push(kEntries);
            queue.then(Step::Second);
        }
    };
    for (int entry = 0; entry < kEntries; ++entry)
        queue.push(entry);
    queue.then(Step::First);
    EXPECT_EQ(deepest, 1);
    ASSERT_EQ(log.size(), 2U * (kEntries + 1) + 2);
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
              (std::vector<std::string>{"first", "play 10000", "done 10000", "second"}));
    EXPECT_TRUE(queue.isIdle());
}

TEST_F(ActionQueueTest, ClearDropsWhatWaitsAndTheEntryPlaying)
{
    hold = true;
    queue.push(1);
    queue.push(2);
    queue.then(Step::First);
    queue.clear();
    EXPECT_TRUE(queue.isIdle());
    queue.done();  // the cleared entry's late end
    queue.push(3);
    EXPECT_EQ(log, (std::vector<std::string>{"play 1", "play 3"}));
}

}  // namespace
