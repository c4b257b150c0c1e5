#pragma once
// A model of the game's rules, written independently of the game code, that plays one
// level tap by tap. Between taps the player waits until the game has settled: no money in
// flight, no pending wait (the deck slot's 1200 ms check, the 500 ms send-off, the walks)
// and the front customer at the counter. A tap is played out to that point.
//
// Modelled exactly, in 1/60 s frames with the engine's order inside a frame (taps, then
// game-time delays in the order they were started, then next-frame waits, then tweens in
// the order they were created):
// - transfers: banknote i of a transfer takes off i x 100 ms after the first, each flight
//   lasts 0.5 s, and only the landing of the bottom banknote changes what the rules read
//   (the receiver and the source are flagged from the start); a pile stack goes to the front
//   customer or into the first deck slot that holds nothing and is not receiving;
// - the customer's choice of money slot (the first with room that is not receiving), partial
//   transfers, the order count lowered per filled slot, slot index 2 completing the order
//   even while an earlier slot still receives, and a later fill of an earlier slot lowering
//   whichever order is active then;
// - the deck's hand-over walk with its limit (the active OrderCount read once), after every
//   tap and every customer arrival, and each slot's own check 1200 ms after a landing;
// - the send-off: ready flag down at once, 500 ms later the next order active and the queue
//   walking up (bag closing, then 10 units at 12 units/s), every arrival (the served
//   customer's at x = 20 too) setting the ready flag and running the hand-over walk;
// - the level-1 tutorial gate: while a tutorial step runs, only its cell sends a stack.
// Approximated:
// - the win is taken at the moment the last order completes (the game raises it 3000 ms
//   later and nothing can stop it);
// - the loss is judged on the settled state: a full deck (no slot holds nothing) with no pile
//   top and no deck slot of the active colour. Transient dead ends while money still moves
//   are not losses, as with the mended game where every settled dead end loses;
// - the bag-closing time is the blend loop's frame count plus the 550 ms wait; the tweens
//   that only show things (banknotes settling, the bag, the turn) are left out.
#include "tools/levelcheck/Level.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace levelcheck {

constexpr int kDeckSlots = 5;
constexpr int kMaxPiles = 52;
constexpr int kMaxStacksPerPile = 15;
constexpr int kMoneySlots = 3;
constexpr int kMoneySlotSize = 10;
// Frame of the first customer's arrival and of the tutorial's start after a level load.
constexpr int kTutorialStartFrame = 60;

enum class Outcome : uint8_t { Playing, Won, Lost };

struct DeckSlotState {
    uint8_t count = 0;
    StackColor color = StackColor::Default;
    bool operator==(const DeckSlotState&) const = default;
};

// A settled game. A pile's stacks are always a bottom part of its level list; only the
// top one may have lost banknotes to a partial transfer.
struct State {
    int piles = 0;                         // the level's pile count; entries past it stay 0
    std::array<uint8_t, kMaxPiles> left{}; // stacks left on each pile (index as Level::piles)
    std::array<uint8_t, kMaxPiles> top{};  // banknotes in each pile's top stack (0 when none left)
    std::array<DeckSlotState, kDeckSlots> deck{};
    int order = 0;                            // index of the active order
    int orderCount = 0;                       // the active order's remaining OrderCount
    std::array<uint8_t, kMoneySlots> money{}; // the front customer's money slots
    int tutorialStep = 3;                     // tutorial steps done (3: no gate)
    Outcome outcome = Outcome::Playing;
    bool operator==(const State&) const = default;
};

namespace detail {
class Run;
}

// Plays taps on one level. It keeps scratch space between calls, so one Model serves one
// thread at a time.
class Model {
  public:
    // With tutorial set, the three tutorial cells must hold piles. Throws
    // std::invalid_argument for a level the model cannot hold (no orders, more than
    // kMaxPiles piles, more than kMaxStacksPerPile stacks on one, a stack outside 1..10).
    Model(const Level& level, bool tutorial);
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    const Level& level() const { return _level; }
    bool tutorial() const { return _tutorial; }
    int TutorialPile(int step) const { return _tutorialPiles[step]; }

    // The state once the customers have walked in after the load.
    State Initial() const;
    // The first tap made tapFrame frames after the load, while the first customer is still
    // walking in (it arrives in frame ArrivalFrame()); played out until settled.
    State InitialWithEarlyTap(int pile, int tapFrame) const;
    // A tap on a pile of a settled state, played out until settled again. A tap the tutorial
    // swallows, or on a pile without stacks, changes nothing.
    State Tap(const State& s, int pile) const;

    // Piles whose top stack a tap would send (respecting the tutorial gate). Taps that
    // would all end the same way (a full deck refusing stacks nobody wants) count once.
    std::vector<int> Moves(const State& s) const;
    // Piles that hold a stack, whatever the tutorial lets through: what a player can tap.
    std::vector<int> Tappable(const State& s) const;

    static int ArrivalFrame();

  private:
    Level _level;
    bool _tutorial;
    std::array<int, 3> _tutorialPiles{-1, -1, -1};
    std::unique_ptr<detail::Run> _run;
};

// A full deck with no pile top and no deck slot of the active colour.
bool IsDeadEnd(const Model& model, const State& s);

} // namespace levelcheck
