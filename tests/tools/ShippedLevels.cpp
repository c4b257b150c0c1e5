// Every shipped level keeps the rules of the level list and can be won, random plays of it end
// by the rules; the stored winning tap lists (replayed by later tests and benchmarks) still win.
#include "tools/levelcheck/Level.h"
#include "tools/levelcheck/Model.h"
#include "tools/levelcheck/Search.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

namespace {

using namespace levelcheck;

// Paths start from the source directory fixed at build time, so the tests do not depend on the
// working directory.
const std::string kSource = LEVELCHECK_SOURCE_DIR;

// The shipped map container.
std::vector<std::string> LevelFiles() {
    // The two tests below that load the container without this list spell out the same path, so a
    // moved container has to be changed there too.
    return {kSource + "/assets/Resources/GridMapContainer.json"};
}

// Turns stored [row, column] cells into the pile indexes that Replay takes, keeping their order,
// since the order is the play. A cell with fewer than two entries throws from at().
std::vector<int> PilesOf(const Level& level, const nlohmann::json& cells) {
    std::vector<int> piles;
    for (const auto& cell : cells) {
        piles.push_back(level.PileAt(cell.at(0).get<int>(), cell.at(1).get<int>()));
    }
    return piles;
}

TEST(ShippedLevels, KeepTheRulesOfTheLevelList) {
    for (const std::string& file : LevelFiles()) {
        std::vector<Level> levels = LoadLevels(file);
        // Each broken rule becomes a failure of its own, so one run shows them all.
        for (const std::string& error : ValidateShippedLevels(levels)) {
            ADD_FAILURE() << file << ": " << error;
        }
    }
}

TEST(ShippedLevels, EveryLevelCanBeWon) {
    for (const std::string& file : LevelFiles()) {
        std::vector<Level> levels = LoadLevels(file);
        std::vector<std::future<LevelReport>> reports;
        for (size_t i = 0; i < levels.size(); ++i) {
            // The task refers to levels, which is declared before reports and therefore outlives
            // the futures; the index is copied because the loop goes on changing it.
            reports.push_back(
                std::async(std::launch::async, [&levels, i] { return CheckLevel(levels[i], i == 0, 0, 0); }));
            // A few searches at a time: the machine builds other things meanwhile.
            if (reports.size() % 4 == 0) {
                // With four reports this waits for report 0, with eight for report 4. The other
                // searches of a group may still be running when the next ones start.
                reports[reports.size() - 4].wait();
            }
        }
        for (auto& future : reports) {
            // Results are read in level order, whichever search ends first, and get() rethrows
            // what a search threw.
            LevelReport r = future.get();
            // Checked apart from winnable, so that a search stopped at its limit can be told from
            // a level searched to the end without a win.
            EXPECT_TRUE(r.complete) << file << ": the search of level " << r.level << " hit its state limit";
            EXPECT_TRUE(r.winnable) << file << ": level " << r.level << " cannot be won";
            if (r.tutorial) {
                EXPECT_TRUE(r.earlyTapWinnable)
                    << "level 1 cannot be won when the first tap reaches the deck";
                EXPECT_TRUE(r.earlyTapListWins)
                    << "level 1's list does not win when the first tap reaches the deck";
            }
        }
    }
}

// Random settled plays of every level end by the rules: none is lost by the last line (settled,
// not ended, no pile that would send) and none goes on without an end.
TEST(ShippedLevels, EveryRandomPlayEndsByTheRules) {
    std::vector<Level> levels = LoadLevels(kSource + "/assets/Resources/GridMapContainer.json");
    for (size_t i = 0; i < levels.size(); ++i) {
        Model model(levels[i], i == 0);
        // The last argument differs from level to level but is the same in each run, so a failure
        // can be repeated.
        const RandomShares shares = RandomPlays(model, model.Initial(), 1000, 20240611 + i);
        EXPECT_EQ(shares.lastLine, 0.0) << "level " << levels[i].level << " has plays lost by the last line";
        EXPECT_EQ(shares.noEnd, 0.0) << "level " << levels[i].level << " has plays without an end";
        // With the other two shares at zero these make up the whole; the margin leaves room for
        // rounding in the sum.
        EXPECT_GT(shares.won + shares.lost, 0.99);
    }
}

TEST(ShippedLevels, StoredWinningTapsWin) {
    std::vector<Level> levels = LoadLevels(kSource + "/assets/Resources/GridMapContainer.json");
    std::ifstream in(kSource + "/tests/data/winning_taps.json");
    ASSERT_TRUE(in) << "tests/data/winning_taps.json is missing: run levelcheck";
    nlohmann::json taps = nlohmann::json::parse(in);
    // Equal sizes, together with the key check for each level below, leave no room for a list
    // whose level is gone.
    ASSERT_EQ(taps.size(), levels.size()) << "run levelcheck to rewrite the tap lists";
    for (size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        // Lists are keyed by the level's own number as text, not by its index: the first level is
        // found under "1", not "0".
        const std::string key = std::to_string(level.level);
        ASSERT_TRUE(taps.contains(key)) << "no tap list for level " << key;
        std::vector<int> piles = PilesOf(level, taps[key]);
        Model model(level, i == 0);
        EXPECT_EQ(Replay(model, model.Initial(), piles).outcome, Outcome::Won)
            << "the stored list of level " << key << " no longer wins: run levelcheck";
        if (i == 0) {
            // Guards the indexing below and the iterator past the first tap.
            ASSERT_GE(piles.size(), 3u);
            for (int step = 0; step < 3; ++step) {
                EXPECT_EQ(piles[step], model.TutorialPile(step)) << "level 1 starts with the tutorial cells";
            }
            // InitialWithEarlyTap already makes the first tap, so only the remaining ones are
            // replayed; passing the whole list would tap that pile twice.
            std::vector<int> rest(piles.begin() + 1, piles.end());
            // Tries the two ends of the span: the tutorial's start frame and the last frame before
            // the arrival.
            for (int frame : {kTutorialStartFrame, Model::ArrivalFrame() - 1}) {
                State early = model.InitialWithEarlyTap(piles[0], frame);
                EXPECT_EQ(Replay(model, early, rest).outcome, Outcome::Won)
                    << "level 1's list with the first tap at frame " << frame;
            }
        }
    }
}

} // namespace
