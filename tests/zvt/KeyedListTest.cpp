/*
 * Checks a list of pointers ordered by unsigned 32-bit keys, in which a new entry goes before the
 * older ones of the same key. Lookups, steps and removals share one cursor, so the tests look at
 * where each call leaves it as well as at what it returns. The first tests use small hand-made
 * lists, and the last one compares thousands of random operations with a sorted vector.
 */
#include "base/KeyedList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

using zvt::KeyedList;
using Entry = std::pair<std::uint32_t, int*>;

// Walks with the list's own cursor, hence the non-const reference. The caller's cursor position is
// lost, and the walk ends when next() runs off the end.
std::vector<Entry> entriesOf(KeyedList<int>& list)
{
    std::vector<Entry> entries;
    for (int* value = list.first(); value != nullptr; value = list.next()) {
        entries.emplace_back(list.currentKey(), value);
    }
    return entries;
}

TEST(KeyedListTest, EntriesOfOneKeyComeOutNewestFirst)
{
    std::array<int, 4> values{};
    KeyedList<int> list;
    list.insert(5, &values[0]);
    list.insert(1, &values[1]);
    list.insert(5, &values[2]);
    list.insert(5, &values[3]);
    EXPECT_EQ(entriesOf(list), (std::vector<Entry>{{1, &values[1]}, {5, &values[3]}, {5, &values[2]}, {5, &values[0]}}));
}

TEST(KeyedListTest, FindLeavesTheCursorOnTheFoundEntry)
{
    std::array<int, 4> values{};
    KeyedList<int> list;
    list.insert(10, &values[0]);
    list.insert(20, &values[1]);
    list.insert(20, &values[2]);
    // The largest 32-bit key is an ordinary key here and must not be mistaken for an end mark.
    list.insert(0xFFFFFFFFU, &values[3]);

    // find() stops at the newest entry of key 20, so next() reaches the older values[1].
    EXPECT_EQ(list.find(20), &values[2]);
    EXPECT_EQ(list.next(), &values[1]);
    EXPECT_EQ(list.find(15), nullptr);
    // A failed find() clears the cursor instead of leaving it on the previous hit.
    EXPECT_EQ(list.current(), nullptr);
    EXPECT_EQ(list.findAtOrAbove(15), &values[2]);
    // No entry has key 21, so the search moves on to the next higher key.
    EXPECT_EQ(list.findAtOrAbove(21), &values[3]);
    EXPECT_EQ(list.currentKey(), 0xFFFFFFFFU);
    EXPECT_EQ(list.next(), nullptr);
    EXPECT_EQ(list.find(0xFFFFFFFFU), &values[3]);
}

TEST(KeyedListTest, RemovingTheCurrentEntryThenNextYieldsTheFollowingOne)
{
    std::array<int, 4> values{};
    KeyedList<int> list;
    for (std::uint32_t key = 0; key < values.size(); ++key) {
        list.insert(key, &values[key]);
    }
    list.first();
    EXPECT_EQ(list.removeCurrent(), &values[0]);
    EXPECT_EQ(list.current(), nullptr);
    EXPECT_EQ(list.next(), &values[1]);
    // Moves from values[1] to values[2], the entry removed next.
    list.next();
    EXPECT_TRUE(list.remove(&values[2]));  // the current entry, by pointer
    EXPECT_EQ(list.current(), &values[1]);
    EXPECT_EQ(list.next(), &values[3]);
    EXPECT_EQ(list.count(), 2U);
    EXPECT_EQ(list.removeCurrent(), &values[3]);
    // The cursor stepped back to values[1], the only entry left, so nothing follows.
    EXPECT_EQ(list.next(), nullptr);
}

TEST(KeyedListTest, RemoveByKeyAndPointerTakesOnlyThatEntry)
{
    std::array<int, 3> values{};
    KeyedList<int> list;
    list.insert(0, &values[0]);
    list.insert(0, &values[1]);
    list.insert(7, &values[2]);
    // Key and pointer must both match: key 7 exists but holds values[2].
    EXPECT_FALSE(list.remove(7, &values[0]));
    EXPECT_TRUE(list.remove(0, &values[0]));
    EXPECT_FALSE(list.contains(&values[0]));
    EXPECT_TRUE(list.contains(&values[1]));
    EXPECT_FALSE(list.remove(&values[0]));
    EXPECT_EQ(entriesOf(list), (std::vector<Entry>{{0, &values[1]}, {7, &values[2]}}));
}

// Random inserts and removals against a sorted vector that places a new entry before the
// entries of its key.
TEST(KeyedListTest, StaysInKeyOrderThroughManyInsertsAndRemovals)
{
    std::array<int, 64> values{};
    KeyedList<int> list;
    std::vector<Entry> model;
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int step = 0; step < 4000; ++step) {
        // Just 24 keys make duplicates frequent. The factor spreads them up to 23 * 0x0AAAAAAA =
        // 0xF5555546, which fits 32 bits but would be negative as a signed number.
        const auto key = static_cast<std::uint32_t>(random() % 24) * 0x0AAAAAAAU;
        int* const value = &values[random() % values.size()];
        switch (random() % 4) {
        case 0:
        case 1: {
            list.insert(key, value);
            // lower_bound() gives the first entry whose key is not below the new one, so the model
            // also puts the newest entry first.
            const auto at = std::ranges::lower_bound(model, key, {}, &Entry::first);
            model.insert(at, {key, value});
            break;
        }
        case 2: {
            const auto at = std::ranges::find(model, Entry{key, value});
            EXPECT_EQ(list.remove(key, value), at != model.end());
            if (at != model.end()) {
                model.erase(at);
            }
            break;
        }
        default: {
            // The same pointer can be in the list several times. Both sides must take the first in
            // key order, or the sequences drift apart.
            const auto at = std::ranges::find(model, value, &Entry::second);
            EXPECT_EQ(list.remove(value), at != model.end());
            if (at != model.end()) {
                model.erase(at);
            }
            break;
        }
        }
        // Stops at the first step where the sizes differ, before later steps bury the cause.
        ASSERT_EQ(list.count(), model.size());
        const auto first = std::ranges::lower_bound(model, key, {}, &Entry::first);
        EXPECT_EQ(list.find(key), first != model.end() && first->first == key ? first->second : nullptr);
    }
    EXPECT_EQ(entriesOf(list), model);
}

}  // namespace
