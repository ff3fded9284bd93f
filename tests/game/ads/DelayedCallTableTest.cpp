/*
 * Checks a table of delayed calls that advances by given time steps, with no engine or real clock
 * involved.
 */
#include "game/ads/DelayedCallTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Counter {
public:
    void Tick() { ++ticks; }
    int ticks = 0;
};

TEST(DelayedCallTable, RunsDueEntriesOnceInOrder) {
    DelayedCallTable table;
    std::vector<std::string> runs;
    table.Put([&] { runs.push_back("b"); }, 0.2f);
    table.Put([&] { runs.push_back("a"); }, 0.1f);
    table.Put([&] { runs.push_back("c"); }, 1.0f);
    table.Advance(0.25f);
    // Entries due in the same step run in the order they were put in, not by due time: "b" at 0.2
    // s comes before "a" at 0.1 s.
    EXPECT_EQ(runs, (std::vector<std::string>{"b", "a"}));
    table.Advance(0.25f);
    EXPECT_EQ(runs.size(), 2u);
    table.Advance(0.5f);
    EXPECT_EQ(runs, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(table.Size(), 0u);
}

TEST(DelayedCallTable, PuttingTheSameMethodAgainRestartsItsWait) {
    DelayedCallTable table;
    Counter counter;
    table.Put({&counter, &Counter::Tick}, 0.5f);
    table.Advance(0.4f);
    // After 0.4 s the wait starts over, so another 0.4 s is not enough and the last 0.1 s makes it
    // due.
    table.Put({&counter, &Counter::Tick}, 0.5f);
    EXPECT_EQ(table.Size(), 1u);
    table.Advance(0.4f);
    EXPECT_EQ(counter.ticks, 0);
    table.Advance(0.1f);
    EXPECT_EQ(counter.ticks, 1);
}

TEST(DelayedCallTable, AnEntryMayPutItselfAgainAndWaitsTheNextAdvance) {
    DelayedCallTable table;
    int runs = 0;
    EventCallBack again;
    again = [&] {
        ++runs;
        if (runs < 3) table.Put(again, 0);
    };
    // Even with no delay, an entry put in during a step waits for the next one, so this cannot
    // loop forever.
    table.Put(again, 0);
    table.Advance(0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(table.Contains(again));
    table.Advance(0);
    table.Advance(0);
    table.Advance(0);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(table.Contains(again));
}

} // namespace
