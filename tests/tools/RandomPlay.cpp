// The whole game under random play at a player's pace: seeded shards of presses, every frame
// checked (see tools/randomplay/RandomPlay.h), every level ending by the rules. Shard N plays
// from the saved level N and from level N + 10, so that every shipped level is played from
// its start; a fifth of the level loads end in a win and a tenth in a loss. A failing seed is
// reported with the shortest failing press list found. And a recorded press list replayed
// twice from fresh data directories ends in the same state and the same stored files.
#include "tools/randomplay/RandomPlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

#ifndef RANDOMPLAY_PRESSES_PER_SHARD
#define RANDOMPLAY_PRESSES_PER_SHARD 1600
#endif
constexpr std::size_t PressesPerShard = RANDOMPLAY_PRESSES_PER_SHARD;
constexpr int Shards = 10;
// Each shard starts at two of the shipped levels, this far apart.
constexpr int LevelsApart = 10;

// The process id keeps two runs on one machine (two build trees) out of each other's way.
std::filesystem::path Dir(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("stackserve-randomplay-" + std::to_string(::getpid()) + "-" + name);
}

class RandomPlay : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlay, EveryFrameKeepsTheMoneyThePoolsAndTheLogClean) {
    const auto seed = static_cast<std::uint64_t>(GetParam());
    int levels = 0;
    int wins = 0;
    int losses = 0;
    for (const int start : {GetParam(), GetParam() + LevelsApart}) {
        const auto dir = Dir("shard-" + std::to_string(seed));
        // The two halves of a shard press differently.
        const auto presses =
            randomplay::MakePresses(seed * 100 + static_cast<std::uint64_t>(start), PressesPerShard / 2);
        const randomplay::Outcome out = randomplay::Play(presses, dir, start);
        if (!out.ok) {
            std::ostringstream list;
            const auto shortest = randomplay::Shrink(presses, dir, start);
            for (const auto& press : shortest) {
                list << "\n  " << randomplay::Describe(press);
            }
            ADD_FAILURE() << "seed " << seed << " from level " << start << " failed at press " << out.presses
                          << ": " << out.fault << "\nshortest failing press list (" << shortest.size()
                          << "): " << randomplay::Play(shortest, dir, start).fault << list.str();
        }
        EXPECT_EQ(out.presses, presses.size());
        levels += out.levels;
        wins += out.wins;
        losses += out.losses;
        std::filesystem::remove_all(dir);
    }
    // Each shard alone goes through several levels, and plays many to their end.
    EXPECT_GE(levels, static_cast<int>(PressesPerShard / 200));
    // (The few presses of a sanitizer build end too few levels for a share.)
    if (PressesPerShard >= 1000) {
        EXPECT_GE(wins * 5, levels) << wins << " wins in " << levels << " level loads";
        EXPECT_GE(losses * 10, levels) << losses << " losses in " << levels << " level loads";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range(1, Shards + 1));

TEST(RandomPlayReplay, TheSamePressesFromAFreshDirectoryEndTheSame) {
    const auto presses = randomplay::MakePresses(4242, 300);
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
