// A level restarted or advanced while money is in flight, through the real paths (the D and
// R keys through the keyboard, the level buttons' events): nothing is left in two places,
// nothing lands in a cleared board, deck or customer, and the flights of the cleared level
// end with it. The random-play harness checks every frame.
#include "tools/randomplay/RandomPlay.h"

#include "engine/input/Keyboard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/BasicPoolProvider.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/flow/InGameController.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/StackController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace {

using randomplay::Press;

InGameController* Flow() {
    for (const auto& object : engine::Scene::Active()->objects()) {
        if (auto* flow = object->GetComponent<InGameController>()) {
            return flow;
        }
    }
    return nullptr;
}

// Sends the top stack of the first pile that holds money, as a press on it would.
bool SendFromAPile() {
    InGameController* flow = Flow();
    for (const auto& [at, node] : flow->BasicNodes()) {
        BanknoteStack* pile = node->GetBanknote();
        if (pile && pile->StackCount() > 0 && !pile->OnTransfer && pile->TopStack()->Count() > 1) {
            node->TrySendStack(*flow->Deck());
            return true;
        }
    }
    return false;
}

struct Case {
    const char* name;
    // Frames after the send before the level changes: mid-flight of the first banknotes,
    // of the bottom one, and just after it landed.
    int framesInFlight;
    std::function<void()> change;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class InFlightClears : public ::testing::TestWithParam<Case> {};

TEST_P(InFlightClears, LeaveEveryBanknoteInOnePlaceAndNothingFlyingIntoTheClearedLevel) {
    const Case& c = GetParam();
    const auto dir = std::filesystem::temp_directory_path() / (std::string("stackserve-inflight-") + c.name);
    randomplay::Game game(dir);
    ASSERT_TRUE(game.Start()) << game.Fault();
    // Start the first level through the main menu's button (the intro goes first), then
    // wait for the first customer.
    for (std::uint32_t i = 0; i < 20 && game.LevelsLoaded() == 0; ++i) {
        game.Apply({Press::Kind::Button, i, 0, 30});
    }
    for (int i = 0; i < 400 && !OrderTracker::IsBusReady(); ++i) {
        game.Frame();
    }
    ASSERT_GE(game.LevelsLoaded(), 1) << game.Fault();
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(SendFromAPile());
        for (int i = 0; i < c.framesInFlight; ++i) {
            game.Frame();
        }
        const int loads = game.LevelsLoaded();
        c.change();
        // Long enough for every flight and delayed check of the old level to come due.
        for (int i = 0; i < 240 && game.Fault().empty(); ++i) {
            game.Frame();
        }
        ASSERT_EQ(game.Fault(), "") << c.name << " round " << round;
        EXPECT_EQ(game.LevelsLoaded(), loads + 1);
        for (int i = 0; i < 400 && !OrderTracker::IsBusReady(); ++i) {
            game.Frame();
        }
    }
    std::filesystem::remove_all(dir);
}

void Key(engine::Key key) {
    engine::Keyboard::Instance().InjectKeyDown(key);
}
template <typename E> void Raise() {
    GameInstaller::Instance()->SystemLocator().EventManager()->Trigger(E());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, InFlightClears,
    ::testing::Values(Case{"KeyRWhileTheFirstNotesFly", 3, [] { Key(engine::Key::R); }},
                      Case{"KeyRWhileTheBottomNoteFlies", 14, [] { Key(engine::Key::R); }},
                      Case{"KeyDWhileTheFirstNotesFly", 3, [] { Key(engine::Key::D); }},
                      Case{"KeyDWhileTheBottomNoteFlies", 14, [] { Key(engine::Key::D); }},
                      Case{"RestartButtonWhileTheNotesFly", 8, [] { Raise<Events::RestartLevelButton>(); }},
                      Case{"NextLevelButtonWhileTheNotesFly", 8, [] { Raise<Events::NextLevelButton>(); }}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

} // namespace

namespace {

// The R key in the main menu loads a level; the start button then loads it again, and the
// second line of customers replaces the first instead of queueing behind it.
TEST(LevelLoadOverALevel, TheStartButtonAfterADebugKeyLeavesOneCustomerPerOrder) {
    const auto dir = std::filesystem::temp_directory_path() / "stackserve-load-over-level";
    randomplay::Game game(dir);
    ASSERT_TRUE(game.Start()) << game.Fault();
    for (int i = 0; i < 200; ++i) {
        game.Frame();
    }
    game.Apply({Press::Kind::KeyR, 0, 0, 10});
    ASSERT_EQ(game.LevelsLoaded(), 1);
    for (std::uint32_t i = 0; i < 20 && game.LevelsLoaded() == 1; ++i) {
        game.Apply({Press::Kind::Button, i, 0, 5});
    }
    ASSERT_EQ(game.LevelsLoaded(), 2);
    for (int i = 0; i < 300; ++i) {
        game.Frame();
    }
    ASSERT_EQ(game.Fault(), "");
    auto* pools = dynamic_cast<BasicPoolProvider*>(
        GameInstaller::Instance()->SystemLocator().PoolManager()->PoolProvider());
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->BusyObjects("Case")->size(), OrderTracker::Orders().size());
    std::filesystem::remove_all(dir);
}

} // namespace
