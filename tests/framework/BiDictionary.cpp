// The two-way dictionary: pairs kept in step, duplicate and missing keys as errors.
#include "game/framework/utilities/BiDictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Map = BiDictionary<int, std::string>;

TEST(BiDictionary, AddKeepsBothSidesInStep) {
    Map map;
    map.Add(1, "one");
    EXPECT_TRUE(map.ContainsKey(1));
    EXPECT_TRUE(map.ContainsValue("one"));
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map.KeyMap().at(1), "one");
    EXPECT_EQ(map.ValueMap().at("one"), 1);
}

// Pointer types stand in for the usual int and string here, since only they can be null. Each call
// has one null half, and one is enough for the pair to be skipped without a throw.
TEST(BiDictionary, NullKeyOrValueIsIgnored) {
    BiDictionary<const char*, int*> map;
    int v = 0;
    map.Add("k", nullptr);
    map.Add(nullptr, &v);
    EXPECT_EQ(map.Count(), 0);
}

TEST(BiDictionary, DuplicateKeyOrValueThrowsAndChangesNothing) {
    Map map;
    map.Add(1, "one");
    // Key 2 is free, so only the taken value can cause this throw; in the next call the value is
    // new and the key is taken.
    EXPECT_THROW(map.Add(2, "one"), DuplicateKeyException);
    EXPECT_THROW(map.Add(1, "uno"), DuplicateKeyException);
    EXPECT_EQ(map.Count(), 1);
    EXPECT_FALSE(map.ContainsKey(2));
    EXPECT_FALSE(map.ContainsValue("uno"));
    EXPECT_EQ(map.KeyMap().at(1), "one");
}

TEST(BiDictionary, RemovalsTakeWholePairsAndMissingOnesThrow) {
    Map map;
    map.Add(1, "one");
    map.Add(2, "two");
    EXPECT_TRUE(map.RemoveValue("one"));
    EXPECT_TRUE(map.RemoveKey(2));
    EXPECT_TRUE(map.KeyMap().empty());
    EXPECT_TRUE(map.ValueMap().empty());
    EXPECT_THROW(map.RemoveKey(3), KeyNotFoundException);
    EXPECT_THROW(map.RemoveValue("three"), KeyNotFoundException);
}

TEST(BiDictionary, OutOfStepMapsAnswerFalseWithoutRemovingHalfAPair) {
    Map map;
    map.Add(1, "one");
    // KeyMap hands out the live map, so this erase leaves "one" -> 1 in the value map alone.
    // RemoveValue then finds no matching key, answers false and leaves its own entry in place.
    map.KeyMap().erase(1);
    EXPECT_FALSE(map.RemoveValue("one"));
    EXPECT_EQ(map.ValueMap().count("one"), 1u);

    map.Add(2, "two");
    map.ValueMap().erase("two");
    EXPECT_FALSE(map.RemoveKey(2));
    EXPECT_EQ(map.KeyMap().count(2), 1u);
}

TEST(BiDictionary, ClearEmptiesTheLiveMaps) {
    Map map;
    map.Add(1, "one");
    // Taken before Clear, so the check covers a reference that callers already hold.
    auto& keys = map.KeyMap();
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(map.ValueMap().empty());
}

} // namespace
