#pragma once
// A model of the game's rules, written independently of the game code, that plays one
// level tap by tap. Between taps the player waits until the game has settled.
//
// Settled: no transfer of banknotes under way (pile to deck slot, pile to customer, deck slot
// to customer), no customer walking (the served one walking away too) and no gameplay wait
// pending (a deck slot's 1200 ms second look, the 500 ms send-off, the 5000 ms loss re-check,
// the win). A tap is played out to that point.
//
// Modelled exactly, in 1/60 s frames with the engine's order inside a frame (taps, then
// game-time delays in the order they were started, then next-frame waits, then tweens in
// the order they were created):
// - transfers: banknote i of a transfer takes off i x 100 ms after the first, each flight
//   lasts 0.5 s, and only the landing of the bottom banknote changes what the rules read
//   (the receiver and the source are flagged from the start); a pile stack goes to the front
//   customer or into the first deck slot that holds nothing and is not receiving;
// - the customer's choice of money slot (the first with room that is not receiving), partial
//   transfers, the order count lowered per filled slot of the front customer whose order has
//   not completed yet, and slot index 2 completing the order even while an earlier slot still
//   receives (a late fill of a served customer lowers nothing);
// - the deck's hand-over walk with its limit (the active OrderCount read once), after every
//   tap, every customer arrival and every transfer into the front customer that ends without
//   completing its order, and each slot's own check 1200 ms after a landing;
// - the loss check at the end of every walk: with no deck slot empty and no way out (a pile
//   top or a deck slot of the active colour; a stack in flight still counts on its pile) the
//   loss re-check starts, and 5000 ms later the level is lost if there is still no way out;
// - the last line: a settled level that has not ended, where no pile would send its top stack
//   (to the customer or into an empty deck slot), is lost;
// - the send-off: ready flag down at once, 500 ms later the next order active and the queue
//   walking up (bag closing, then 10 units at 12 units/s), every arrival (the served
//   customer's at x = 20 too) setting the ready flag and running the hand-over walk;
// - the level-1 tutorial gate: from 1000 ms after the load, while a tutorial step runs, only
//   its cell sends a stack; a step whose pile has no stack completes as if tapped.
// Approximated:
// - the win is taken at the moment the last order completes (the game raises it 3000 ms
//   later and nothing can stop it);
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

// Lost: by the rules (the loss re-check found no way out). LastLine: lost by the last line
// (settled, and no pile would send).
enum class Outcome : uint8_t { Playing, Won, Lost, LastLine };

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
    // walking in (it arrives in frame ArrivalFrame()); played out until settled. Before
    // kTutorialStartFrame the tutorial does not gate it.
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

// Whether a tap on some pile of a settled state would send its top stack (to the customer,
// or into a deck slot that holds nothing).
bool AnyPileWouldSend(const Model& model, const State& s);

} // namespace levelcheck
