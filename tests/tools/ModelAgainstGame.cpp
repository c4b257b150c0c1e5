// The level checker's model against the real game: random tap lists, each tap made once the
// game has settled, played in the model and through real taps in the headless main scene
// from a fresh start of each shipped level. After every tap both hold the same piles, deck,
// active order and front customer's money, and the level ends the same way (won, lost by
// the rules, or lost by the last line) after the same tap.
#include "MainGame.h"

#include "game/gameplay/customers/CaseController.h"
#include "game/gameplay/customers/CaseManager.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/level/LevelLiveness.h"
#include "game/gameplay/stacks/StackController.h"
#include "tools/levelcheck/Level.h"
#include "tools/levelcheck/Model.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using levelcheck::Outcome;

constexpr int ListsPerLevel = 5;
constexpr int MaxTaps = 400;

// The same on every platform (the standard distributions are not).
struct Lcg {
    std::uint64_t state;
    std::size_t Below(std::size_t n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::size_t>((state >> 33) % n);
    }
};

const char* Name(Outcome o) {
    switch (o) {
    case Outcome::Playing:
        return "playing";
    case Outcome::Won:
        return "won";
    case Outcome::Lost:
        return "lost by the rules";
    case Outcome::LastLine:
        return "lost by the last line";
    }
    return "?";
}

class ModelAgainstGame : public testing_support::MainGame, public ::testing::WithParamInterface<int> {
  protected:
    bool Ended() { return !ends.empty(); }
    // The game's own settled, and the front customer at the counter.
    bool SettledOrEnded() { return Ended() || (LevelActivity::Settled() && OrderTracker::IsBusReady()); }

    // What the game shows of the model's state, in the model's terms, as text for a diff.
    std::string GameState(const levelcheck::Level& level) {
        std::ostringstream out;
        out << "piles";
        for (const levelcheck::LevelPile& pile : level.piles) {
            BasicNode* node = Node(pile.row, pile.col);
            const BanknoteStack* stacks = node ? node->GetBanknote() : nullptr;
            const int left = stacks ? stacks->StackCount() : 0;
            out << ' ' << left << '/' << (left > 0 ? stacks->TopStack()->Count() : 0);
        }
        out << "; deck";
        for (DeckSlot* slot : Flow().Deck()->deckSlots) {
            out << ' ' << slot->StackController()->Count() << ':' << static_cast<int>(slot->Color());
        }
        const auto order = OrderTracker::ActiveOrder();
        out << "; order " << static_cast<int>(order->Color) << " wants " << order->OrderCount << "; money";
        if (const CaseController* front = Queue().CaseController()) {
            for (const StackController* slot : front->_stackControllers) {
                out << ' ' << slot->Count();
            }
        }
        return out.str();
    }
    static std::string ModelState(const levelcheck::Level& level, const levelcheck::State& s) {
        std::ostringstream out;
        out << "piles";
        for (int p = 0; p < s.piles; ++p) {
            out << ' ' << int{s.left[p]} << '/' << int{s.top[p]};
        }
        out << "; deck";
        for (const levelcheck::DeckSlotState& slot : s.deck) {
            out << ' ' << int{slot.count} << ':' << static_cast<int>(slot.color);
        }
        out << "; order " << static_cast<int>(level.orders[s.order].Color) << " wants " << s.orderCount
            << "; money";
        for (std::uint8_t m : s.money) {
            out << ' ' << int{m};
        }
        return out.str();
    }

    std::size_t LastLineWarnings() const {
        std::size_t n = 0;
        for (const auto& entry : log.Entries()) {
            n += entry.level == engine::LogLevel::Warning &&
                 entry.message.find("stopped answering") != std::string::npos;
        }
        return n;
    }

    std::vector<bool> ends;
};

TEST_P(ModelAgainstGame, RandomSettledTapsLeaveTheSameStateAndTheSameEnd) {
    const int number = GetParam();
    const std::vector<levelcheck::Level> levels = levelcheck::LoadLevels(
        std::string(LEVELCHECK_SOURCE_DIR) + "/assets/Resources/GridMapContainer.json");
    const levelcheck::Level& level = levels.at(static_cast<std::size_t>(number - 1));
    // The first level plays its tutorial in the first run only: it is stored as done.
    const levelcheck::Model withTutorial(level, number == 1);
    const levelcheck::Model without(level, false);
    Lcg random{static_cast<std::uint64_t>(number)};

    for (int list = 0; list < ListsPerLevel; ++list) {
        SCOPED_TRACE("list " + std::to_string(list + 1));
        const levelcheck::Model& model = list == 0 ? withTutorial : without;
        if (list > 0) {
            Restart();
        }
        Launch();
        ends.clear();
        Bus().Subscribe<Events::LevelEndEvent>(engine::Delegate<void(const Events::LevelEndEvent&)>(
            [this](const Events::LevelEndEvent& e) { ends.push_back(e.IsWin); }));
        Locator().LevelManager()->SetCurrentLevelIndex(number);
        StartFromMenu("Start Level " + std::to_string(number));
        ASSERT_LT(StepUntil([&] { return SettledOrEnded(); }, 900), 900)
            << "the first customer never arrived";
        // The model's tutorial starts with its first step shown.
        if (model.tutorial()) {
            ASSERT_LT(StepUntil([&] { return TutorialShown(); }, 600), 600) << "the tutorial never showed";
        }

        levelcheck::State s = model.Initial();
        ASSERT_EQ(GameState(level), ModelState(level, s)) << "after the load";
        std::ostringstream taps;
        for (int tap = 0; tap < MaxTaps && s.outcome == Outcome::Playing; ++tap) {
            const std::vector<int> piles = model.Tappable(s);
            ASSERT_FALSE(piles.empty());
            const int p = piles[random.Below(piles.size())];
            taps << " (" << level.piles[p].row << "," << level.piles[p].col << ")";
            s = model.Tap(s, p);
            const std::size_t warnings = LastLineWarnings();
            TapCell(level.piles[p].row, level.piles[p].col);
            ASSERT_LT(StepUntil([&] { return SettledOrEnded(); }, 1200), 1200) << "the game never settled";
            if (s.outcome == Outcome::Playing) {
                ASSERT_FALSE(Ended()) << "the game ended, the model goes on; taps" << taps.str();
                ASSERT_EQ(GameState(level), ModelState(level, s)) << "taps" << taps.str();
                continue;
            }
            // The win is raised 3000 ms after the last order completes.
            StepUntil([&] { return Ended(); }, 400);
            ASSERT_EQ(ends.size(), 1u) << "the model: " << Name(s.outcome) << "; taps" << taps.str();
            EXPECT_EQ(ends[0], s.outcome == Outcome::Won)
                << "the model: " << Name(s.outcome) << "; taps" << taps.str();
            EXPECT_EQ(LastLineWarnings() > warnings, s.outcome == Outcome::LastLine)
                << "the model: " << Name(s.outcome) << "; taps" << taps.str();
        }
        EXPECT_NE(s.outcome, Outcome::Playing) << "no end after " << MaxTaps << " taps";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ModelAgainstGame, ::testing::Range(1, 21),
                         [](const auto& row) { return "Level" + std::to_string(row.param); });

} // namespace
