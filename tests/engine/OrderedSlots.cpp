// Entries leave in any order, with reads in between or not, and the list stays the list
// of those left in the order they came.
#include "engine/core/OrderedSlots.h"

#include <gtest/gtest.h>

#include <list>
#include <random>
#include <vector>

namespace {

struct Entry {
    int id = 0;
    std::size_t slot = 0;
};

TEST(OrderedSlots, KeepsTheOrderOfThoseLeftThroughRandomAddsRemovesAndReads) {
    std::mt19937 random(7);
    engine::OrderedSlots<Entry> slots;
    std::list<Entry> owners; // stable addresses for the slot variables
    std::vector<Entry*> expected;
    for (int step = 0; step < 5000; ++step) {
        const int roll = static_cast<int>(random() % 10);
        if (roll < 5 || expected.empty()) {
            Entry& e = owners.emplace_back(Entry{step});
            slots.Add(&e, e.slot);
            expected.push_back(&e);
        } else if (roll < 9) {
            Entry* gone = expected[random() % expected.size()];
            slots.Remove(gone->slot);
            std::erase(expected, gone);
        } else {
            ASSERT_EQ(slots.Items(), expected) << "step " << step;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                ASSERT_EQ(expected[i]->slot, i);
            }
        }
    }
    EXPECT_EQ(slots.Items(), expected);
}

} // namespace
