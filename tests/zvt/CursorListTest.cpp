/*
 * Exercises a list of pointers that carries its own cursor, using five integers whose values equal
 * their index, so that contents() spells out the order of the links. Each test moves the cursor,
 * changes the list around it, and then compares the element the cursor rests on and mostly the
 * full sequence too. The same cursor serves for walking, inserting and removing, so the order of
 * the calls within a test matters.
 */
#include "base/CursorList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zvt::CursorList;

struct CursorListTest : testing::Test {
    CursorListTest()
    {
        for (int& item : items) {
            // append() makes its element current, so a test body begins with the cursor on
            // items[4], not on the first element.
            list.append(&item);
        }
    }

    std::vector<int> contents() const
    {
        std::vector<int> values;
        for (const int* item : list) {
            values.push_back(*item);
        }
        return values;
    }

    // The list stores addresses into this array, so the array is declared first and outlives it.
    int items[5] = {0, 1, 2, 3, 4};
    CursorList<int> list;
};

TEST_F(CursorListTest, WalksBothWaysAndClearsTheCursorAtTheEnds)
{
    EXPECT_EQ(list.first(), &items[0]);
    EXPECT_EQ(list.next(), &items[1]);
    EXPECT_EQ(list.previous(), &items[0]);
    EXPECT_EQ(list.previous(), nullptr);
    EXPECT_FALSE(list.hasCurrent());
    // Without a current element next() restarts at the first and previous() at the last.
    EXPECT_EQ(list.next(), &items[0]);
    EXPECT_EQ(list.last(), &items[4]);
    EXPECT_EQ(list.next(), nullptr);
    EXPECT_EQ(list.current(), nullptr);
    EXPECT_EQ(list.previous(), &items[4]);
}

TEST_F(CursorListTest, AppendAndPrependMakeTheNewElementCurrentInsertsKeepTheCursor)
{
    int front = 10;
    int back = 11;
    list.prepend(&front);
    EXPECT_EQ(list.current(), &front);
    list.append(&back);
    EXPECT_EQ(list.current(), &back);

    int afterTwo = 20;
    int beforeTwo = 21;
    list.first();
    list.next();
    list.next();
    // The prepended 10 is now first, so two steps lead past items[0] to items[1].
    ASSERT_EQ(list.current(), &items[1]);
    // Neither insert moves the cursor, so both land next to items[1] and give 21, 1, 20.
    list.insertAfter(&afterTwo);
    list.insertBefore(&beforeTwo);
    EXPECT_EQ(list.current(), &items[1]);
    EXPECT_EQ(contents(), (std::vector<int>{10, 0, 21, 1, 20, 2, 3, 4, 11}));
    EXPECT_EQ(list.count(), 9U);
}

TEST_F(CursorListTest, InsertsWithoutACurrentElementGoToTheEndsWhereNextAndPreviousRestart)
{
    int head = 10;
    int tail = 11;
    list.last();
    // Stepping past the last element clears the cursor, which the two inserts below depend on.
    list.next();
    list.insertAfter(&head);
    list.insertBefore(&tail);
    EXPECT_EQ(contents(), (std::vector<int>{10, 0, 1, 2, 3, 4, 11}));

    CursorList<int> empty;
    // In an empty list both ends coincide, so the element becomes the first one.
    empty.insertBefore(&head);
    EXPECT_EQ(empty.first(), &head);
}

TEST_F(CursorListTest, RemovingTheCurrentElementMovesTheCursorBack)
{
    list.first();
    list.next();
    list.next();
    EXPECT_EQ(list.removeCurrent(), &items[2]);
    EXPECT_EQ(list.current(), &items[1]);
    // The cursor went back to items[1], so next() neither skips items[3] nor repeats an element.
    EXPECT_EQ(list.next(), &items[3]);

    // After the first element goes the cursor is cleared and next() yields the new first.
    list.first();
    EXPECT_EQ(list.removeCurrent(), &items[0]);
    EXPECT_FALSE(list.hasCurrent());
    EXPECT_EQ(list.next(), &items[1]);
    // items[1] is the first element by now, so removing it clears the cursor and the second call
    // has nothing to remove.
    EXPECT_EQ(list.removeCurrent(), &items[1]);
    EXPECT_EQ(list.removeCurrent(), nullptr);
    EXPECT_EQ(contents(), (std::vector<int>{3, 4}));
}

TEST_F(CursorListTest, RemoveThenNextVisitsEveryElementOnce)
{
    std::vector<int> visited;
    // Removing 0 clears the cursor and next() restarts at 1. Removing 2 steps back to 1, so 3
    // follows. Removing 4 steps back to 3, and next() ends the loop.
    for (int* item = list.first(); item != nullptr; item = list.next()) {
        visited.push_back(*item);
        if (*item % 2 == 0) {
            list.removeCurrent();
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(contents(), (std::vector<int>{1, 3}));

    for (int* item = list.first(); item != nullptr; item = list.next()) {
        list.removeCurrent();
    }
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(items[4], 4);  // the list never owned its elements
}

TEST_F(CursorListTest, RemovingAGivenElement)
{
    list.first();
    list.next();
    EXPECT_TRUE(list.remove(&items[3]));
    EXPECT_EQ(list.current(), &items[1]);
    // The current element itself: the cursor moves back as with removeCurrent.
    EXPECT_TRUE(list.remove(&items[1]));
    EXPECT_EQ(list.current(), &items[0]);
    EXPECT_FALSE(list.remove(&items[1]));
    EXPECT_FALSE(list.contains(&items[1]));
    EXPECT_TRUE(list.contains(&items[4]));
    EXPECT_EQ(contents(), (std::vector<int>{0, 2, 4}));
}

TEST_F(CursorListTest, RemovedLinksAreReusedInTheirNewPlace)
{
    list.first();
    list.removeCurrent();
    list.last();
    list.removeCurrent();
    int extra[3] = {7, 8, 9};
    // Two elements left and three arrive at the front, the back and the middle, so a link that
    // kept an old neighbour would show in the order.
    list.prepend(&extra[0]);
    list.append(&extra[1]);
    list.first();
    list.insertAfter(&extra[2]);
    EXPECT_EQ(contents(), (std::vector<int>{7, 9, 1, 2, 3, 8}));
    EXPECT_EQ(list.count(), 6U);
}

TEST_F(CursorListTest, ACopyHasTheElementsButNoCursor)
{
    list.first();
    CursorList<int> copy(list);
    EXPECT_FALSE(copy.hasCurrent());
    copy.first();
    copy.removeCurrent();
    EXPECT_EQ(copy.count(), 4U);
    EXPECT_EQ(list.count(), 5U);
    EXPECT_EQ(list.current(), &items[0]);

    // Assignment replaces the four elements left in the copy with all five of the source, whose
    // cursor on items[0] is not taken over.
    copy = list;
    EXPECT_EQ(copy.count(), 5U);
    EXPECT_FALSE(copy.hasCurrent());
}

}  // namespace
