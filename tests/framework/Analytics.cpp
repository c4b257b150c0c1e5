/*
 * Exercises the analytics path from event records, through the manager and its controllers, to the
 * two services. The fixture points PlayerPrefs at a directory of its own and starts a
 * GameInstaller that lists the analytics manager; the tests then step frames until that manager
 * registers itself. Events go in through the manager, or straight into a controller, and the
 * outcome is read back from the static lists and counters of the services, from the event files
 * and from the log. Switches that shape start-up, such as the number of frames the second service
 * needs, have to be set before the installer or controller starts.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/framework/analytics/AnalyticEvents.h"
#include "game/framework/analytics/AnalyticsManager.h"
#include "game/framework/analytics/AnalyticsProviderFactory.h"
#include "game/framework/analytics/DummyAnalyticsController.h"
#include "game/framework/analytics/GameAnalyticsController.h"
#include "game/framework/installer/GameInstaller.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/GameAnalytics.h"
#include "support/HeadlessFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace services {

// GoogleTest finds this overload by argument-dependent lookup, so it has to live in the namespace
// of the enum. The text also becomes part of the names of the parameterised tests below, so each
// case may write letters, digits and underscores only. A value outside the four cases writes
// nothing.
void PrintTo(TrackingAuthorization answer, std::ostream* os) {
    switch (answer) {
    case TrackingAuthorization::Authorized:
        *os << "Authorized";
        return;
    case TrackingAuthorization::Denied:
        *os << "Denied";
        return;
    case TrackingAuthorization::NotDetermined:
        *os << "NotDetermined";
        return;
    case TrackingAuthorization::Restricted:
        *os << "Restricted";
        return;
    }
}

} // namespace services

namespace {

using engine::LogLevel;
using services::FirebaseAnalytics;
using services::GameAnalytics;
using services::GAProgressionStatus;
using Kind = services::GameAnalytics::EventKind;

// EventManager appears here although StartInstaller asks for AnalyticsManager alone, so this text
// pins both that extra entry and the order in which the two are listed.
constexpr const char* AllReadyWithAnalytics =
    "All Managers are ready!\nInitialized Managers:\n\tEventManager\n\tAnalyticsManager";

// Keeps the event files and preferences of a test away from the real ones and offers two ways to
// start up: StartInstaller for tests that watch single frames, StartAndWait for those that just
// need a working manager.
class Analytics : public testing_support::HeadlessFixture {
  protected:
    // The old directory is read in the initialiser list, before SetDirectory replaces it in the
    // body. The test's own name goes into the path so that different tests do not share event
    // files.
    Analytics() : savedDirectory(engine::PlayerPrefs::Directory()) {
        dir = std::filesystem::temp_directory_path() /
              ("stackserve-analytics-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers of an interrupted run would add lines to the event files and break the tests
        // that count them.
        std::filesystem::remove_all(dir);
        engine::PlayerPrefs::SetDirectory(dir);
    }
    ~Analytics() override {
        // The application goes first, while PlayerPrefs still points at the test directory, so
        // whatever its teardown may write lands there and is deleted with it. Restoring the path
        // first would send such writes to the saved directory.
        app.reset();
        engine::PlayerPrefs::SetDirectory(savedDirectory);
        std::filesystem::remove_all(dir);
    }

    // Returns without stepping a frame, so a caller can observe start-up from its very beginning.
    void StartInstaller() {
        GameInstallerConfig config;
        config.Managers = {ManagerEnums::AnalyticsManager};
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
    }
    // Goes through the installer instance without a null check, so StartInstaller has to have run
    // before.
    bool Registered() const {
        return GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::AnalyticsManager);
    }
    // Steps at most 100 frames, so a start-up that hangs ends as a failed expectation and not as
    // an endless loop. ASSERT macros cannot be used in a function that returns a value, hence the
    // null result, which callers test with ASSERT_NE before using the manager.
    AnalyticsManager* StartAndWait() {
        StartInstaller();
        for (int i = 0; i < 100 && !Registered(); ++i) {
            Step();
        }
        EXPECT_TRUE(Registered());
        return Registered() ? GameInstaller::Instance()->SystemLocator().AnalyticsManager() : nullptr;
    }

    std::filesystem::path savedDirectory;
    std::filesystem::path dir;
};

// An event of any kind and status, to reach the branches the game's records do not.
struct AnyEvent : IAnalyticEvent {
    AnalyticEventType type;
    AnalyticsProgressionStatus status;
    AnyEvent(AnalyticEventType t, AnalyticsProgressionStatus s) : type(t), status(s) {}
    AnalyticEventType EventType() const override { return type; }
    std::string Name() const override { return "Any"; }
    AnalyticsProgressionStatus ProgressionStatus() const override { return status; }
    std::string GetJson() const override { return "{}"; }
    std::vector<services::Parameter> GetParameters() const override { return {{"n", 1}}; }
    std::map<std::string, std::any> GetDictionary() const override { return {{"n", 1}}; }
};

// One record and what it must answer. The key is both the name of its single parameter and the key
// of its single dictionary entry, while the JSON is compared as a whole text.
struct RecordCase {
    std::shared_ptr<IAnalyticEvent> record;
    std::string name;
    AnalyticEventType type;
    AnalyticsProgressionStatus status;
    std::string key;
    int value;
    std::string json;
};

std::vector<RecordCase> Records() {
    using namespace AnalyticEvents;
    using T = AnalyticEventType;
    using S = AnalyticsProgressionStatus;
    // Names and keys are compared character by character, so the blank that ends some names
    // counts. The level records use LevelNo as the parameter key but Level_No inside the JSON
    // text, and both spellings are pinned here.
    return {
        {std::make_shared<BasicEvent>(4), "BasicEvent", T::Custom, S::Undefined, "level", 4,
         R"({"level":4})"},
        {std::make_shared<Rewarded_Watched>("Shop", 6), "Rewarded_Watched ", T::Custom, S::Undefined,
         "Location", 6, R"({"Location":"Shop","Move":6})"},
        {std::make_shared<Level_Started>(3), "Level_Started ", T::Progression, S::Start, "LevelNo", 3,
         R"({"Level_No":3})"},
        {std::make_shared<Level_Completed>(3), "Level_Completed ", T::Progression, S::Complete, "LevelNo", 3,
         R"({"Level_No":3})"},
        {std::make_shared<Level_Failed>(3), "Level_Failed ", T::Progression, S::Fail, "LevelNo", 3,
         R"({"Level_No":3})"},
        {std::make_shared<Tutorial_Started>(0), "Tutorial_Started", T::Custom, S::Undefined, "TutorialStepNo",
         0, R"({"TutorialStepNo":0})"},
        {std::make_shared<Tutorial_Completed>(0), "Tutorial_Completed", T::Custom, S::Undefined,
         "TutorialStepNo", 0, R"({"TutorialStepNo":0})"},
    };
}

TEST(AnalyticEventsTest, RecordsNameThemselvesAndGiveTheirDatumInThreeForms) {
    for (const RecordCase& c : Records()) {
        SCOPED_TRACE(c.name);
        const IAnalyticEvent& e = *c.record;
        EXPECT_EQ(e.Name(), c.name);
        EXPECT_EQ(e.EventType(), c.type);
        EXPECT_EQ(e.ProgressionStatus(), c.status);
        auto parameters = e.GetParameters();
        // Fatal on purpose: the lines that follow index element 0, which must exist. The same
        // holds for the dictionary, whose at() throws for a missing key.
        ASSERT_EQ(parameters.size(), 1u);
        EXPECT_EQ(parameters[0].Name, c.key);
        EXPECT_EQ(parameters[0].Value, c.value);
        auto fields = e.GetDictionary();
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(std::any_cast<int>(fields.at(c.key)), c.value);
        EXPECT_EQ(e.GetJson(), c.json);

        // The getters hand out values, not views of the record. Overwriting one result and
        // emptying the other must leave the next calls answering with the original datum.
        parameters[0].Value = 99;
        fields.clear();
        EXPECT_EQ(e.GetParameters()[0].Value, c.value);
        EXPECT_EQ(e.GetDictionary().size(), 1u);
    }
    // The 13 characters of "Level_Started" plus the closing blank make 14, so trimming the name
    // would show up here.
    EXPECT_EQ(AnalyticEvents::Level_Started(1).Name().size(), 14u);
}

// One record and the expected trace of it in both services. Name and key apply to both, kind and
// status to the second service alone.
struct SendCase {
    std::shared_ptr<IAnalyticEvent> record;
    std::string name;
    std::string key;
    Kind kind;
    GAProgressionStatus status;
};

TEST_F(Analytics, EventsSentThroughTheManagerReachBothServices) {
    AnalyticsManager* manager = StartAndWait();
    ASSERT_NE(manager, nullptr);
    using namespace AnalyticEvents;
    // The level records are of the Progression type and carry a status across. The tutorial
    // records are of the Custom type, which arrives as a Design event with the status Undefined.
    const std::vector<SendCase> cases = {
        {std::make_shared<Level_Started>(3), "Level_Started ", "LevelNo", Kind::Progression,
         GAProgressionStatus::Start},
        {std::make_shared<Level_Completed>(3), "Level_Completed ", "LevelNo", Kind::Progression,
         GAProgressionStatus::Complete},
        {std::make_shared<Level_Failed>(3), "Level_Failed ", "LevelNo", Kind::Progression,
         GAProgressionStatus::Fail},
        {std::make_shared<Tutorial_Started>(0), "Tutorial_Started", "TutorialStepNo", Kind::Design,
         GAProgressionStatus::Undefined},
        {std::make_shared<Tutorial_Completed>(0), "Tutorial_Completed", "TutorialStepNo", Kind::Design,
         GAProgressionStatus::Undefined},
    };
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are static and keep growing between events. Clearing them makes a size of 1
        // mean that this one event arrived, exactly once.
        FirebaseAnalytics::ClearRecentEvents();
        GameAnalytics::ClearRecentEvents();
        manager->SendEvent(*c.record);

        ASSERT_EQ(FirebaseAnalytics::RecentEvents().size(), 1u);
        const auto& first = FirebaseAnalytics::RecentEvents()[0];
        EXPECT_EQ(first.Name, c.name);
        ASSERT_EQ(first.Parameters.size(), 1u);
        EXPECT_EQ(first.Parameters[0].Name, c.key);

        ASSERT_EQ(GameAnalytics::RecentEvents().size(), 1u);
        const auto& second = GameAnalytics::RecentEvents()[0];
        EXPECT_EQ(second.Kind, c.kind);
        EXPECT_EQ(second.Status, c.status);
        EXPECT_EQ(second.Name, c.name);
        EXPECT_EQ(second.Fields.count(c.key), 1u);
        EXPECT_FALSE(second.MergeFields);
    }
}

TEST_F(Analytics, OtherKindsGoAsDesignEventsAndUnknownKindsToTheFirstServiceOnly) {
    AnalyticsManager* manager = StartAndWait();
    ASSERT_NE(manager, nullptr);
    for (AnalyticEventType type :
         {AnalyticEventType::Ad, AnalyticEventType::Resource, AnalyticEventType::IAP}) {
        GameAnalytics::ClearRecentEvents();
        // The status Start is passed along to show that the type alone decides the kind: these
        // three become Design events even with a progression status set.
        manager->SendEvent(AnyEvent(type, AnalyticsProgressionStatus::Start));
        ASSERT_EQ(GameAnalytics::RecentEvents().size(), 1u);
        EXPECT_EQ(GameAnalytics::RecentEvents()[0].Kind, Kind::Design);
    }

    GameAnalytics::ClearRecentEvents();
    // A progression event without a usable status is not dropped; it still arrives, marked
    // Undefined.
    manager->SendEvent(AnyEvent(AnalyticEventType::Progression, AnalyticsProgressionStatus::Undefined));
    ASSERT_EQ(GameAnalytics::RecentEvents().size(), 1u);
    EXPECT_EQ(GameAnalytics::RecentEvents()[0].Status, GAProgressionStatus::Undefined);

    GameAnalytics::ClearRecentEvents();
    FirebaseAnalytics::ClearRecentEvents();
    // The cast yields a type that the second controller maps to no kind. Firebase does not look at
    // the type and records the event, while GameAnalytics stays empty.
    manager->SendEvent(AnyEvent(static_cast<AnalyticEventType>(7), AnalyticsProgressionStatus::Undefined));
    EXPECT_EQ(FirebaseAnalytics::RecentEvents().size(), 1u);
    EXPECT_TRUE(GameAnalytics::RecentEvents().empty());
}

TEST_F(Analytics, StartUpWaitsForTheSecondServicePollingEvery25Ms) {
    GameAnalytics::SetInitializeFrames(3);
    StartInstaller();
    // Both frame numbers start at -1, meaning not seen yet. The loop records the first frame at
    // which each event is noticed and ends at registration, or after 500 frames if that never
    // comes.
    int initializedFrame = -1;
    int registeredFrame = -1;
    for (int i = 0; i < 500 && registeredFrame < 0; ++i) {
        // Frames of 1 ms turn the polling gap into a number of frames. The service comes up 3
        // frames after the failed test and the next test is due 25 frames after it, so
        // registration follows about 22 frames later, inside the range of 20 to 23 checked below.
        Step(0.001f);
        if (initializedFrame < 0 && GameAnalytics::IsInitialized()) {
            initializedFrame = Frame();
        }
        if (Registered()) {
            registeredFrame = Frame();
        }
    }
    ASSERT_GT(initializedFrame, 0);
    ASSERT_GT(registeredFrame, 0);
    // The first test fails three frames before the service is up; the next comes 25 ms later.
    EXPECT_GE(registeredFrame - initializedFrame, 20);
    EXPECT_LE(registeredFrame - initializedFrame, 23);
    Steps(3);
    EXPECT_TRUE(log.Contains(LogLevel::Info, AllReadyWithAnalytics));
}

TEST_F(Analytics, SecondServiceNeverInitialisedHoldsStartUp) {
    // With -1 the service never reports itself initialised, so the manager keeps polling and
    // neither registers nor lets the installer announce that it is ready.
    GameAnalytics::SetInitializeFrames(-1);
    StartInstaller();
    Steps(300);
    EXPECT_FALSE(Registered());
    EXPECT_FALSE(log.ContainsPart(LogLevel::Info, "All Managers are ready!"));

    // Zero frames lets the service come up inside the call made by hand here. The wait that is
    // still pending then sees it at its next poll, and start-up finishes without a new installer.
    GameAnalytics::SetInitializeFrames(0);
    GameAnalytics::Initialize();
    Steps(5);
    EXPECT_TRUE(Registered());
    EXPECT_TRUE(log.Contains(LogLevel::Info, AllReadyWithAnalytics));
}

TEST_F(Analytics, ServicesStartOneAfterTheOther) {
    StartInstaller();
    // Until Firebase has logged its success, the second service must not have been asked to start.
    // The limit of 10 frames ends the loop if the message never comes.
    while (!log.Contains(LogLevel::Info, "Firebase correctly Initialized") && Frame() < 10) {
        EXPECT_EQ(GameAnalytics::InitializeCallCount(), 0);
        Step();
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Firebase correctly Initialized"));
    // No frame is stepped after the message appears, so the second start has to follow within that
    // same frame.
    EXPECT_EQ(GameAnalytics::InitializeCallCount(), 1);
}

TEST_F(Analytics, FailedDependencyCheckIsLoggedAndStartUpCompletes) {
    // Set before start-up, because the dependency check runs during it. A bad status is logged but
    // not treated as fatal: the manager still registers and, as the end of the test shows, events
    // still reach Firebase.
    FirebaseAnalytics::SetDependencyStatus(services::DependencyStatus::UnavailableUpdateRequired);
    AnalyticsManager* manager = StartAndWait();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "Could not resolve all Firebase dependencies: UnavailableUpdateRequired"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Firebase correctly Initialized"));
    Steps(3);
    EXPECT_TRUE(log.Contains(LogLevel::Info, AllReadyWithAnalytics));

    manager->SendEvent(AnalyticEvents::Level_Failed(2));
    EXPECT_EQ(FirebaseAnalytics::RecentEvents().size(), 1u);
}

TEST_F(Analytics, EventFilesHoldOneJsonObjectPerLine) {
    AnalyticsManager* manager = StartAndWait();
    ASSERT_NE(manager, nullptr);
    manager->SendEvent(AnalyticEvents::Level_Started(1));
    manager->SendEvent(AnalyticEvents::Tutorial_Started(0));
    manager->SendEvent(AnalyticEvents::Level_Completed(1));
    for (const char* file : {"FirebaseAnalytics.jsonl", "GameAnalytics.jsonl"}) {
        SCOPED_TRACE(file);
        // The files lie below the directory the fixture gave to PlayerPrefs. They are read while
        // the application is still running, so each line must have been written out by the time
        // SendEvent returns.
        std::ifstream in(dir / "analytics" / file);
        ASSERT_TRUE(in);
        std::string line;
        int count = 0;
        while (std::getline(in, line)) {
            // A line that is cut short or holds two objects makes parse throw, which fails the
            // test. Three events sent to two services must give three lines in each file.
            nlohmann::json json = nlohmann::json::parse(line);
            EXPECT_TRUE(json.is_object());
            ++count;
        }
        EXPECT_EQ(count, 3);
    }
}

TEST_F(Analytics, SecondControllerCompletesAtOnceWhenTheServiceIsAlreadyUp) {
    GameAnalytics::SetInitializeFrames(0);
    GameAnalytics::Initialize();
    GameAnalyticsController controller;
    engine::Task<void> started = controller.Initialize();
    // No frame has been stepped, so the controller must have found the service ready at its first
    // test and not have waited for a poll.
    EXPECT_TRUE(started.IsCompletedSuccessfully());
}

// Runs the fixture once for each tracking answer listed in the instantiation below.
class TrackingAnswers : public Analytics,
                        public ::testing::WithParamInterface<services::TrackingAuthorization> {};

// What the controller does on iOS: every answer to the consent request initialises the service.
TEST_P(TrackingAnswers, EveryAnswerInitialisesTheService) {
    GameAnalytics::SetTrackingAnswer(GetParam());
    GameAnalyticsController controller;
    // The controller is handed over as the receiver of the answer, so it has to stay alive through
    // the steps below. The answer is chosen beforehand, as the request reads it.
    GameAnalytics::RequestTrackingAuthorization(&controller);
    // One frame for the answer to come back, then as many as the service takes to initialise by
    // default.
    Steps(1 + GameAnalytics::DefaultInitializeFrames);
    EXPECT_EQ(GameAnalytics::InitializeCallCount(), 1);
    EXPECT_TRUE(GameAnalytics::IsInitialized());
}

INSTANTIATE_TEST_SUITE_P(Answers, TrackingAnswers,
                         ::testing::Values(services::TrackingAuthorization::Authorized,
                                           services::TrackingAuthorization::Denied,
                                           services::TrackingAuthorization::NotDetermined,
                                           services::TrackingAuthorization::Restricted),
                         [](const ::testing::TestParamInfo<services::TrackingAuthorization>& row) {
                             // Uses PrintTo from the top of the file, so the tests carry names
                             // such as Authorized in place of an index.
                             return ::testing::PrintToString(row.param);
                         });

TEST_F(Analytics, DummyControllerLogsInsteadOfSending) {
    DummyAnalyticsController dummy;
    EXPECT_TRUE(dummy.Initialize().IsCompletedSuccessfully());
    dummy.SendEvent(AnalyticEvents::Level_Started(3));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "<color=red>DummyAnalyticsController: Level_Started </color>\n"
                                             "{\"Level_No\":3}"));
    // Every kind is logged the same way, and nothing reaches a service.
    for (AnalyticEventType type :
         {AnalyticEventType::Custom, AnalyticEventType::Progression, AnalyticEventType::Ad,
          AnalyticEventType::Resource, AnalyticEventType::IAP}) {
        dummy.SendEvent(AnyEvent(type, AnalyticsProgressionStatus::Undefined));
    }
    // Five kinds give five identical lines. Together with the Level_Started line that makes six
    // Info entries in all, and since no installer runs here, no start-up message disturbs that
    // count.
    EXPECT_EQ(log.Count(LogLevel::Info, "<color=red>DummyAnalyticsController: Any</color>\n{}"), 5u);
    EXPECT_EQ(log.Count(LogLevel::Info), 6u);
    EXPECT_TRUE(FirebaseAnalytics::RecentEvents().empty());
    EXPECT_TRUE(GameAnalytics::RecentEvents().empty());
}

TEST_F(Analytics, FactoryGivesFreshProvidersAndNothingForUnknownValues) {
    auto a = AnalyticsProviderFactory::Create(AnalyticsProviderEnums::BasicAnalyticsProvider);
    auto b = AnalyticsProviderFactory::Create(AnalyticsProviderEnums::BasicAnalyticsProvider);
    ASSERT_TRUE(a && b);
    // Both providers are alive at this point, so differing addresses prove two objects and not a
    // shared one.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(AnalyticsProviderFactory::Create(static_cast<AnalyticsProviderEnums>(1)), nullptr);
}

} // namespace
