// The whole game under random play: seeded shards of presses across many levels, every frame
// checked (see tools/randomplay/RandomPlay.h). Together the shards make at least 100 000
// presses over at least 20 level loads; a failing seed is reported with the shortest
// failing press list found. And a recorded press list replayed twice from fresh data
// directories ends in the same state and the same stored files.
#include "tools/randomplay/RandomPlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

#ifndef RANDOMPLAY_PRESSES_PER_SHARD
#define RANDOMPLAY_PRESSES_PER_SHARD 10000
#endif
constexpr std::size_t PressesPerShard = RANDOMPLAY_PRESSES_PER_SHARD;
constexpr int Shards = 10;

// The process id keeps two runs on one machine (two build trees) out of each other's way.
std::filesystem::path Dir(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("stackserve-randomplay-" + std::to_string(::getpid()) + "-" + name);
}

class RandomPlay : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlay, EveryFrameKeepsTheMoneyThePoolsAndTheLogClean) {
    const auto seed = static_cast<std::uint64_t>(GetParam());
    const auto dir = Dir("shard-" + std::to_string(seed));
    const auto presses = randomplay::MakePresses(seed, PressesPerShard);
    const randomplay::Outcome out = randomplay::Play(presses, dir);
    if (!out.ok) {
        std::ostringstream list;
        const auto shortest = randomplay::Shrink(presses, dir);
        for (const auto& press : shortest) {
            list << "\n  " << randomplay::Describe(press);
        }
        ADD_FAILURE() << "seed " << seed << " failed at press " << out.presses << ": " << out.fault
                      << "\nshortest failing press list (" << shortest.size()
                      << "): " << randomplay::Play(shortest, dir).fault << list.str();
    }
    EXPECT_EQ(out.presses, presses.size());
    // Each shard alone goes through well over two levels.
    EXPECT_GE(out.levels, 2 * static_cast<int>(PressesPerShard / 1000));
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range(1, Shards + 1));

TEST(RandomPlayReplay, TheSamePressesFromAFreshDirectoryEndTheSame) {
    const auto presses = randomplay::MakePresses(4242, 1500);
    std::uint64_t hash[2] = {};
    std::map<std::string, std::string> stored[2];
    for (int run = 0; run < 2; ++run) {
        const auto dir = Dir("replay-" + std::to_string(run));
        randomplay::Game game(dir);
        ASSERT_TRUE(game.Start()) << game.Fault();
        for (const auto& press : presses) {
            game.Apply(press);
        }
        ASSERT_EQ(game.Fault(), "");
        ASSERT_GT(game.LevelsLoaded(), 2);
        hash[run] = game.StateHash();
        stored[run] = game.StoredFiles();
        std::filesystem::remove_all(dir);
    }
    EXPECT_EQ(hash[0], hash[1]);
    ASSERT_FALSE(stored[0].empty());
    EXPECT_EQ(stored[0], stored[1]);
}

} // namespace
