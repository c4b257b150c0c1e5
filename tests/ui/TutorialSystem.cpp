// The tutorial manager and its steps on a headless game: loading the container and the
// saved states (a missing asset, a type without a saved state), the queries, the three
// touch steps in order with the overlay on each pile and the analytics order, and a new
// run after the first step. The board stands in through TutorialBoard's lookup, or is
// level 1 as the grid manager builds it.
#include "content/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/tracking/TrackingService.h"
#include "game/framework/uisystem/BasicUIProvider.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/grid/GridManager.h"
#include "game/gameplay/map/GridMapContainer.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/StackController.h"
#include "game/ui/tutorial/FirsTouch.h"
#include "game/ui/tutorial/SecondTouch.h"
#include "game/ui/tutorial/ThirdTouch.h"
#include "game/ui/tutorial/TutorialBlocker.h"
#include "game/ui/tutorial/TutorialBoard.h"
#include "game/ui/tutorial/TutorialEvents.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "support/HeadlessFixture.h"
#include "support/ScreensGame.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::Vector3;
using S = TutorialState;
using T = TutorialType;

// The cells of the shipped steps' piles, first to third.
constexpr std::pair<int, int> StepCells[] = {{3, 4}, {4, 5}, {3, 6}};

class TutorialSystem : public testing_support::ScreensGame<testing_support::HeadlessFixture> {
  protected:
    // The resource root is shared by the whole process, so the original is remembered here and put
    // back by the destructor.
    TutorialSystem() : savedRoot(engine::Resources::Root()) {}
    ~TutorialSystem() override {
        // The game goes first, while its resource root is still in place. The directory is removed
        // only if UseContainer made one; otherwise root is empty.
        app.reset();
        engine::Resources::SetRoot(savedRoot);
        if (!root.empty()) {
            std::filesystem::remove_all(root);
        }
    }

    // A resource root with the shipped level records and this container (none when empty).
    void UseContainer(const std::optional<std::string>& json) {
        // The directory is named after this test's preferences path. Wiping it first keeps a
        // container written by an earlier row from being found when the current row wants none.
        root = prefs.string() + "-resources";
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        std::filesystem::copy(savedRoot / "LevelContainer.json", root / "LevelContainer.json");
        if (json) {
            std::ofstream(root / "TutorialContainer.json") << *json;
        }
        // Takes effect for what is loaded afterwards, so UseContainer has to come before Start.
        engine::Resources::SetRoot(root);
    }
    // Three piles standing in for the board at the steps' cells, apart on the screen.
    void StandInBoard() {
        // The places are several units apart, so a hand within half a pixel of one pile cannot
        // pass for being on another.
        const Vector3 places[] = {{-6, 0, 0}, {0, 0, 4}, {6, 0, 0}};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::pair<int, int> cell = StepCells[i];
            const Vector3 at = places[i];
            engine::GameObject* top = engine::GameObject::Create("TopStack");
            top->transform().SetPosition(at);
            piles[cell] = &top->transform();
        }
        // The lookup reads the map at the time of the call, so a pile erased after StandInBoard is
        // missing for the steps as well. A cell that is not in the map gives null.
        TutorialBoard::SetLookup([this](int x, int y) -> engine::Transform* {
            auto it = piles.find({x, y});
            return it == piles.end() ? nullptr : it->second;
        });
    }
    // Imitates closing and reopening the game. The old application is destroyed before the new one
    // is made, and the clock and backend are carried over. The saved preferences are left alone,
    // which is what lets a test see saved states. The piles are forgotten because their objects
    // belonged to the old application.
    void Restart() {
        app.reset();
        app = std::make_unique<engine::Application>(&clock);
        app->SetBackend(&backend);
        piles.clear();
    }

    TutorialManager& Tutorials() { return *Locator().TutorialManager(); }
    // Gives null when no overlay is busy, whether its type is absent from the map or its list is
    // empty. That is how the tests recognise that the tutorial has left the screen.
    TutorialBlocker* Blocker() {
        auto* provider = static_cast<BasicUIProvider*>(UI().UIProvider());
        auto it = provider->BusyUIBases().find(std::string(UITypes::TutorialBlocker));
        if (it == provider->BusyUIBases().end() || it->second.empty()) {
            return nullptr;
        }
        return dynamic_cast<TutorialBlocker*>(it->second.front());
    }
    // A key nobody has subscribed to counts as 0, so absent and emptied entries read the same.
    std::size_t Listeners(std::string_view key) const {
        auto it = TrackingService::Trackers().find(key);
        return it == TrackingService::Trackers().end() ? 0 : it->second.size();
    }
    // Copies the saved states into an ordered map that can be compared whole with an expected one.
    std::map<T, S> Saved() {
        std::map<T, S> out;
        for (const auto& [type, state] :
             *Locator().DataManager()->GetData<TutorialDataMap>(GameDataType::TutorialData)) {
            out[type] = state;
        }
        return out;
    }
    // Finishes a step through its event, without any touch input.
    void Complete(T type) { Locator().EventManager()->Trigger(Events::TutorialCompleted(type)); }
    // The screen point of a pile's top stack (a stand-in's, or else the board's), as the hand
    // should stand on it.
    engine::Vector2 ScreenOf(std::pair<int, int> cell) const {
        const engine::Transform* top = nullptr;
        if (!piles.empty()) {
            top = piles.at(cell);
        } else {
            const auto* node = dynamic_cast<BasicNode*>(GridHelper::GetNode(cell.first, cell.second));
            top = &node->GetBanknote()->TopStack()->transform();
        }
        const Vector3 p = camera->WorldToScreenPoint(top->position());
        return {p.x, p.y};
    }

    // Feeds the first step's key and runs the three steps by their completions: each shows
    // the overlay with the hand on its pile, and each is saved.
    void RunTheThreeSteps() {
        EXPECT_EQ(Tutorials().GetTutorialState(T::FirstTouch), S::Waiting);
        // This is the one key fed by hand. The second and third steps have to be started by the
        // completion of the step before them.
        TrackingService::Feed(TrackType::FirstTouch, {});

        const T steps[] = {T::FirstTouch, T::SecondTouch, T::ThirdTouch};
        // The index ties three lists together: the step types, their cells and the manager's
        // records, so the container must list the steps in this order.
        for (std::size_t i = 0; i < 3; ++i) {
            const T type = steps[i];
            const std::pair<int, int> cell = StepCells[i];
            SCOPED_TRACE(static_cast<int>(type));
            TutorialBlocker* blocker = Blocker();
            // An ASSERT leaves just this helper, not the test that called it, but it keeps the
            // lines below from using a null overlay.
            ASSERT_NE(blocker, nullptr);
            ASSERT_TRUE(blocker->gameObject().activeInHierarchy());
            const Vector3 hand = blocker->hand->position();
            EXPECT_NEAR(hand.x, ScreenOf(cell).x, 0.5f);
            EXPECT_NEAR(hand.y, ScreenOf(cell).y, 0.5f);
            EXPECT_EQ(blocker->descriptiontext->text(), Tutorials().Tutorials()[i].tutorialMetaData->text);
            EXPECT_TRUE(blocker->maskCircle->activeSelf());
            // The hole hangs under the hand, so it follows wherever the hand is placed.
            EXPECT_EQ(blocker->maskCircle->transform().parent(), &blocker->hand->transform());
            EXPECT_TRUE(Tutorials().IsTutorialPlaying(type));
            EXPECT_EQ(Tutorials().GetActiveTutorial()->type, type);
            EXPECT_TRUE(Tutorials().IsAnyPreventScrolling());
            EXPECT_EQ(Tutorials().Tutorials()[i].CurrentAmount, BigInteger(1));
            // Another step's completion is not this one's.
            Complete(T::StartButton);
            EXPECT_EQ(Tutorials().GetTutorialState(type), S::Ongoing);
            Complete(type);
            EXPECT_EQ(Tutorials().GetTutorialState(type), S::Completed);
            EXPECT_EQ(Saved()[type], S::Completed);
            Steps(2);
        }
        ASSERT_EQ(Blocker(), nullptr) << "the overlay is gone after the third step";
        EXPECT_EQ(Saved(), (std::map<T, S>{{T::FirstTouch, S::Completed},
                                           {T::SecondTouch, S::Completed},
                                           {T::ThirdTouch, S::Completed}}));
        // Completing a step starts the next one before its own completion is reported. The order
        // is therefore: first started; second started, first completed; third started, second
        // completed; third completed.
        EXPECT_EQ(AnalyticsEvents(),
                  (std::vector<std::string>{"Tutorial_Started", "Tutorial_Started", "Tutorial_Completed",
                                            "Tutorial_Started", "Tutorial_Completed", "Tutorial_Completed"}));
        EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
    }

    std::filesystem::path savedRoot, root;
    std::map<std::pair<int, int>, engine::Transform*> piles;
};

// Builds one container record. Record("SecondTouch", 2, false) gives type SecondTouch, amount 0,
// id 2 and isActive false.
std::string Record(const char* type, int id, bool active = true) {
    return std::string(R"({"type": ")") + type + R"(", "tutorialData": {"amount": 0, "id": )" +
           std::to_string(id) + R"(}, "isActive": )" + (active ? "true" : "false") + "}";
}

TEST_F(TutorialSystem, LoadsRecordsWithTheirSavedStatesAndAnswersTheQueries) {
    struct Row {
        const char* name;
        // No value means the shipped container, an empty string means no container file at all,
        // and other text is written out as the container.
        std::optional<std::string> container;
        std::vector<T> types;
        std::map<std::string, std::size_t> listeners;
        std::map<T, int> ids;
        std::size_t warnings;
        // A missing asset is reported by the resource loader.
        std::size_t errors = 0;
        // A type without a record is answered as Completed, hence the default. The shipped row
        // overrides it with Waiting because both steps are there.
        S first = S::Completed, third = S::Completed;
    };
    const std::vector<Row> rows = {
        {"shipped",
         std::nullopt,
         {T::FirstTouch, T::SecondTouch, T::ThirdTouch},
         {{"FirstTouch", 1}, {"SecondTouch", 1}, {"ThirdTouch", 1}},
         {{T::FirstTouch, 1}, {T::ThirdTouch, 3}, {T::StartButton, -1}},
         0,
         0,
         S::Waiting,
         S::Waiting},
        {"no asset", "", {}, {{"FirstTouch", 0}}, {{T::FirstTouch, -1}}, 0, 1},
        // StartButton has no saved state (and no step); an inactive record is never tracked.
        {"unsaved type, inactive record",
         "{\"tutorials\": [" + Record("StartButton", 7) + "," + Record("StartButton", 8) + "," +
             Record("SecondTouch", 2, false) + "]}",
         {T::StartButton, T::StartButton, T::SecondTouch},
         {{"SecondTouch", 0}, {"ShowButtonTutorial", 0}},
         {{T::StartButton, 7}, {T::SecondTouch, 2}},
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.container) {
            // Turns the empty string into no value, which makes UseContainer leave the file out.
            UseContainer(row.container->empty() ? std::nullopt : row.container);
        }
        Start();
        EXPECT_EQ(log.Count(LogLevel::Info, "Loaded Tutorial"), 1u);
        EXPECT_EQ(log.Count(LogLevel::Warning), row.warnings);
        if (row.warnings) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                     "No saved tutorial state for StartButton; it starts as Waiting"));
        }
        std::vector<T> types;
        for (const Tutorial& t : Tutorials().Tutorials()) {
            types.push_back(t.type);
            EXPECT_EQ(t.state, S::Waiting);
        }
        EXPECT_EQ(types, row.types);
        for (const auto& [key, count] : row.listeners) {
            EXPECT_EQ(Listeners(key), count) << key;
        }
        // With two records of one type the first wins, so StartButton gives 7 and not 8. A type
        // without a record gives -1, while an inactive record still answers with its id.
        for (const auto& [type, id] : row.ids) {
            EXPECT_EQ(Tutorials().GetTutorialId(type), id);
        }
        EXPECT_EQ(Tutorials().GetTutorialState(T::FirstTouch), row.first);
        EXPECT_EQ(Tutorials().GetTutorialState(T::ThirdTouch), row.third);
        EXPECT_EQ(Tutorials().GetActiveTutorial(), nullptr);
        EXPECT_FALSE(Tutorials().IsAnyPreventScrolling());
        // This differs from the state query: where FirstTouch has no record its state reads
        // Completed, yet it does not count as a completed tutorial.
        EXPECT_FALSE(Tutorials().IsTutorialCompleted(T::FirstTouch));
        EXPECT_EQ(log.Count(LogLevel::Error), row.errors);
        Restart();
        // Cleared after the restart, so that messages from shutting down are not counted in the
        // next row.
        log.Clear();
        engine::Resources::SetRoot(savedRoot);
    }
}

TEST_F(TutorialSystem, ThreeTapsRunTheStepsInOrderOnTheirPilesAndSaveEach) {
    Start();
    StandInBoard();
    RunTheThreeSteps();
}

// The same over level 1 built by the grid manager: the steps find their piles' top stacks
// through the board's own nodes.
TEST_F(TutorialSystem, TheThreeStepsPointAtThePilesOfTheRealBoard) {
    content::RegisterTemplates();
    Start({ManagerEnums::DataManager, ManagerEnums::PoolManager, ManagerEnums::SettingManager,
           ManagerEnums::HapticManager, ManagerEnums::ExchangeManager, ManagerEnums::InputManager,
           ManagerEnums::AnalyticsManager, ManagerEnums::LevelManager, ManagerEnums::GridManager,
           ManagerEnums::UIManager, ManagerEnums::TutorialManager});
    // The board and its piles, as the game flow builds them for level 1.
    GridManager& grid = *Locator().GridManager();
    grid.InitializeMap(1);
    ASSERT_NE(grid.GetMapData(1), nullptr);
    // InitializeMap makes the nodes; the piles are then filled in from the map's records, whose
    // coordinates are converted to whole cells for the lookup.
    for (const CharacterColorCoordinates& pile : grid.GetMapData(1)->characterColorCoordinates) {
        auto* node = dynamic_cast<BasicNode*>(
            GridHelper::GetNode(static_cast<int>(pile.coordinates.x), static_cast<int>(pile.coordinates.y)));
        ASSERT_NE(node, nullptr);
        node->CreateStack(pile.banknoteStackDataList);
    }
    // Checks what ScreenOf and the steps rely on, so a change to level 1 fails here with the
    // cell's name instead of on a null pointer later.
    for (const auto& cell : StepCells) {
        const auto* node = dynamic_cast<BasicNode*>(GridHelper::GetNode(cell.first, cell.second));
        ASSERT_TRUE(node && node->GetBanknote() && node->GetBanknote()->TopStack())
            << "level 1 has a pile at " << cell.first << ", " << cell.second;
    }
    RunTheThreeSteps();
}

TEST_F(TutorialSystem, ANewRunAfterTheFirstStepNeverStartsTheOthers) {
    Start();
    StandInBoard();
    TrackingService::Feed(TrackType::FirstTouch, {});
    // The second step is now under way but unfinished, which is the moment the game is closed.
    Complete(T::FirstTouch);
    ASSERT_EQ(Tutorials().GetTutorialState(T::SecondTouch), S::Ongoing);

    Restart();
    Start();
    StandInBoard();
    EXPECT_EQ(Tutorials().GetTutorialState(T::FirstTouch), S::Completed);
    EXPECT_EQ(Tutorials().GetTutorialState(T::SecondTouch), S::Waiting) << "Ongoing is never saved";
    // A completed step does not subscribe again, while the two unfinished ones do.
    EXPECT_EQ(Listeners("FirstTouch"), 0u);
    EXPECT_EQ(Listeners("SecondTouch"), 1u);
    EXPECT_EQ(Listeners("ThirdTouch"), 1u);
    // Only the first step's key is fed by the game; it has nobody left.
    TrackingService::Feed(TrackType::FirstTouch, {});
    Steps(2);
    EXPECT_EQ(Blocker(), nullptr);
    EXPECT_EQ(Tutorials().GetActiveTutorial(), nullptr);
}

TEST_F(TutorialSystem, AStepWithoutItsPileCompletesAsIfTappedAndFeedsTheNext) {
    Start();
    StandInBoard();
    // Removed after the lookup was installed, so the first step asks for its pile and gets null.
    piles.erase({3, 4});
    TrackingService::Feed(TrackType::FirstTouch, {});
    // No frame has run since the feed: the first step's completion, its saving and the start of
    // the second step all happen within that one call.
    EXPECT_EQ(Tutorials().GetTutorialState(T::FirstTouch), S::Completed);
    EXPECT_EQ(Saved()[T::FirstTouch], S::Completed);
    ASSERT_NE(Blocker(), nullptr) << "the next step shows on its own pile";
    EXPECT_EQ(Tutorials().GetTutorialState(T::SecondTouch), S::Ongoing);
}

} // namespace
