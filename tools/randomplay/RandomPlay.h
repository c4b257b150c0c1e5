#pragma once
// Random play of the whole game, headless: the shipped main scene on a fresh data directory,
// a fixed date and a 1/60 s step, driven by presses that a seed makes. After every frame the
// ledger checks that every banknote is in exactly one place (a pile's stack, a deck slot, a
// customer's money slot, flying into one of them, or free in its pool), that money leaves a
// level only with a customer, that no pool holds an object twice or was handed one back
// twice, that no deck slot holds two colours, that nothing flies into a stack that no longer
// belongs to the level, and that no error line is logged and no exception escapes a frame.
// And that every level ends: a level that has not ended may not sit settled (nothing flying,
// nothing receiving, no customer moving) with no pile that would send its top stack (the
// tutorial's gate counted) for more than 6 s of game time, and the game's last line (the
// loss it raises when a level stops answering) may never be needed.
//
// Presses come at a player's pace, 0.1 s to 3 s apart, with idle spells of 10 s; a "winning"
// press plays the next taps of the level's winning list (tests/data/winning_taps.json) as a
// patient player would, waiting before each for the game to settle, closing the store and
// going on from the level end with its button, so that levels are won and the level end, its
// save and the next level are played through. In every third level load the same press taps
// piles at random at that pace instead, so that levels are lost too.
//
// A press names what it aims at, not where: a board node, a deck slot or a button on screen
// is chosen by index among those present when it is made, so a press list replays exactly
// and stays meaningful after presses are removed from it (which is how a failure shrinks).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace randomplay {

struct Press {
    enum class Kind : std::uint8_t { Cell, Empty, Deck, Button, KeyD, KeyR, Winning };
    Kind kind = Kind::Empty;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    // Frames left to run after the press (and its release) before the next one.
    std::uint16_t wait = 0;
};

std::string Describe(const Press& press);
// The same seed always gives the same presses.
std::vector<Press> MakePresses(std::uint64_t seed, std::size_t count);

class Game {
  public:
    // Everything the game stores goes to dataDir, which is emptied first. A start level
    // above 1 is stored as the saved level (with the tutorial done) before the game starts.
    explicit Game(std::filesystem::path dataDir, int startLevel = 1);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Steps until every manager is ready; false (with a fault) when that never comes.
    bool Start();
    // One press (and its release) and its waiting frames, each frame checked.
    void Apply(const Press& press);
    // One frame of 1/60 s, then the checks.
    void Frame();

    // The first broken rule, with its frame; empty while all hold.
    const std::string& Fault() const { return _fault; }
    // Level loads so far (restarts count), and the level ends: wins and losses.
    int LevelsLoaded() const { return _levelsLoaded; }
    int Wins() const { return _wins; }
    int Losses() const { return _losses; }
    int Frames() const { return _frames; }
    // A hash of what the player could see of the game now: level, orders, every place's
    // money, pools in use.
    std::uint64_t StateHash() const;
    // Every file the game has stored so far, by path inside the data directory.
    std::map<std::string, std::string> StoredFiles() const;

  private:
    // The next taps of the level's winning list (in a reckless load, taps on piles picked
    // from choice), each once the game has settled.
    void PlayWinningTaps(std::uint32_t count, std::uint32_t choice);
    // A press on the button's centre, if it would reach the button.
    bool PressButton(engine::Button& button);

    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _fault;
    int _levelsLoaded = 0;
    int _wins = 0;
    int _losses = 0;
    int _frames = 0;
};

struct Outcome {
    bool ok = true;
    // Presses applied; on a failure the failing press is the last of them.
    std::size_t presses = 0;
    std::string fault;
    int levels = 0;
    int wins = 0;
    int losses = 0;
    int frames = 0;
};

// Plays the presses in a fresh game on dataDir, stopping at the first fault.
Outcome Play(const std::vector<Press>& presses, const std::filesystem::path& dataDir, int startLevel = 1);
// A shorter press list that still fails (ending in its failing press), found by removing
// chunks while the play keeps failing; at most `budget` plays.
std::vector<Press> Shrink(std::vector<Press> failing, const std::filesystem::path& dataDir,
                          int startLevel = 1, int budget = 300);

} // namespace randomplay
