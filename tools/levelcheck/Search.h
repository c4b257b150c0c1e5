#pragma once
// Searches of a level's settled states: a breadth-first search for a shortest winning tap
// list, replays of a tap list, and random plays as a measure of difficulty.
#include "tools/levelcheck/Model.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace levelcheck {

struct SearchResult {
    bool winnable = false;
    std::vector<int> taps; // piles, in tap order (empty when not winnable)
    size_t states = 0;     // distinct settled states reached
    bool complete = true;  // false when the state limit stopped the search
};

// Breadth-first over settled states from start; the first win found is a shortest one.
SearchResult ShortestWin(const Model& model, const State& start, size_t maxStates = 20'000'000);

// Plays the taps from start; stops early at a win or a loss.
State Replay(const Model& model, const State& start, const std::vector<int>& taps);

// How random plays end when every tap picks uniformly among the piles that hold a stack. A
// play ends at a win, a loss (by the rules or by the last line), or without an end: nothing
// left to tap, or maxTaps taps made.
struct RandomShares {
    double won = 0.0;
    double lost = 0.0;     // by the rules
    double lastLine = 0.0; // by the last line
    double noEnd = 0.0;
};
RandomShares RandomPlays(const Model& model, const State& start, int plays, uint64_t seed,
                         int maxTaps = 2000);
double RandomWinShare(const Model& model, const State& start, int plays, uint64_t seed, int maxTaps = 2000);

// What the checker reports for one level. For the tutorial level the list starts with the
// three tutorial cells and must also win when the first tap reaches the deck (the customer
// still walking in): earlyTapWins says whether it does for every tap frame before the arrival.
struct LevelReport {
    int level = 0;
    bool winnable = false;
    std::vector<std::pair<int, int>> taps; // (row, col)
    size_t states = 0;
    RandomShares random;
    bool tutorial = false;
    bool earlyTapWinnable = true; // every early first tap still leaves a win
    bool earlyTapListWins = true; // the reported list itself wins after every early first tap
    bool complete = true;         // false when a search hit the state limit before an answer
};

constexpr size_t kDefaultMaxStates = 4'000'000;

LevelReport CheckLevel(const Level& level, bool tutorial, int plays, uint64_t seed,
                       size_t maxStates = kDefaultMaxStates);

} // namespace levelcheck
