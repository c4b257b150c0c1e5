/*
 * Checks the Firebase and GameAnalytics services through what they leave behind: JSON-lines files
 * on disk, events kept in memory and answers delivered by later frames. Each test runs with the
 * preference directory moved to its own temporary folder, and the log files are expected in an
 * "analytics" folder inside it. Answers that take time are observed by stepping frames: a test
 * first checks that nothing has arrived, then steps and checks again. Settings such as a
 * dependency status or tracking answer are made before the call that uses them.
 */
#include "engine/core/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/GameAnalytics.h"
#include "support/HeadlessFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using services::CustomFields;
using services::FirebaseAnalytics;
using services::GameAnalytics;

class AnalyticsStandIns : public testing_support::HeadlessFixture {
  protected:
    // The old directory is read in the initialiser list, before the body replaces it. The seed can
    // be the same in two runs, so a folder left by an earlier run is removed first. The folder is
    // not created here; tests that need it before any event create it themselves.
    AnalyticsStandIns() : savedDirectory(engine::PlayerPrefs::Directory()) {
        dir = std::filesystem::temp_directory_path() /
              ("stackserve-standins-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        engine::PlayerPrefs::SetDirectory(dir);
    }
    // The preferences leave the folder before it is deleted. This body runs before the base
    // fixture is torn down.
    ~AnalyticsStandIns() override {
        engine::PlayerPrefs::SetDirectory(savedDirectory);
        std::filesystem::remove_all(dir);
    }

    // A missing file gives an empty list, which the callers' size checks catch. A malformed or
    // blank line makes parse throw and fails the test.
    static std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    std::filesystem::path savedDirectory;
    std::filesystem::path dir;
};

// Appending to a list, rather than setting a flag, makes a repeated answer visible.
struct RecordingListener : services::ITrackingAuthorizationListener {
    std::vector<std::string> answers;
    void OnTrackingAuthorized() override { answers.push_back("authorized"); }
    void OnTrackingDenied() override { answers.push_back("denied"); }
    void OnTrackingNotDetermined() override { answers.push_back("notDetermined"); }
    void OnTrackingRestricted() override { answers.push_back("restricted"); }
};

TEST_F(AnalyticsStandIns, DependencyCheckAnswersInTheNextFrameWithTheConfiguredStatus) {
    FirebaseAnalytics::SetDependencyStatus(services::DependencyStatus::UnavailableMissing);
    std::vector<services::DependencyStatus> seen;
    // The continuation writes to a local by reference, so `seen` has to outlive the Step that runs
    // it.
    engine::Task<void> done =
        FirebaseAnalytics::ContinueWithOnMainThread(FirebaseAnalytics::CheckAndFixDependenciesAsync(),
                                                    [&](services::DependencyStatus s) { seen.push_back(s); });
    EXPECT_TRUE(seen.empty());
    Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], services::DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(services::ToString(services::DependencyStatus::UnavailableMissing), "UnavailableMissing");
}

TEST_F(AnalyticsStandIns, EveryEventIsOneJsonLineAndKeptInMemory) {
    // 5000000000 does not fit in 32 bits, so a narrowing on the way to file or memory would show.
    // The trailing space in the name must survive as well.
    FirebaseAnalytics::LogEvent("Level_Started ", {{"LevelNo", 5000000000LL}});
    // An unescaped line break here would split the record over two lines, and ReadLines would
    // throw on the first half.
    FirebaseAnalytics::LogEvent("Quote\"and\nbreak", {});
    GameAnalytics::NewProgressionEvent(services::GAProgressionStatus::Start, "Level_Started ",
                                       CustomFields{{"LevelNo", 3}}, false);
    // A field holding a char does not keep the event from being written; its value reads back as
    // null.
    GameAnalytics::NewDesignEvent("Tutorial_Started", CustomFields{{"TutorialStepNo", 0}, {"odd", 'c'}},
                                  true);

    auto first = ReadLines(dir / "analytics" / "FirebaseAnalytics.jsonl");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]["event"], "Level_Started ");
    EXPECT_EQ(first[0]["parameters"][0]["name"], "LevelNo");
    EXPECT_EQ(first[0]["parameters"][0]["value"], 5000000000LL);
    EXPECT_EQ(first[1]["event"], "Quote\"and\nbreak");

    auto second = ReadLines(dir / "analytics" / "GameAnalytics.jsonl");
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]["kind"], "progression");
    EXPECT_EQ(second[0]["status"], 1);
    EXPECT_EQ(second[0]["fields"]["LevelNo"], 3);
    EXPECT_EQ(second[0]["mergeFields"], false);
    EXPECT_EQ(second[1]["kind"], "design");
    EXPECT_EQ(second[1]["eventId"], "Tutorial_Started");
    EXPECT_TRUE(second[1]["fields"]["odd"].is_null());
    EXPECT_EQ(second[1]["mergeFields"], true);

    ASSERT_EQ(FirebaseAnalytics::RecentEvents().size(), 2u);
    EXPECT_EQ(FirebaseAnalytics::RecentEvents()[0].Parameters[0].Value, 5000000000LL);
    ASSERT_EQ(GameAnalytics::RecentEvents().size(), 2u);
    // The any_cast throws unless memory still holds the int that was passed in, so this checks the
    // type along with the value.
    EXPECT_EQ(std::any_cast<int>(GameAnalytics::RecentEvents()[0].Fields.at("LevelNo")), 3);
}

TEST_F(AnalyticsStandIns, MemoryKeepsOnlyTheLatestEvents) {
    // Events e0 to e4 are the five beyond the capacity, so they drop out and e5 becomes the oldest
    // one kept.
    for (size_t i = 0; i < FirebaseAnalytics::RecentCapacity + 5; ++i) {
        FirebaseAnalytics::LogEvent(std::string("e").append(std::to_string(i)), {});
    }
    ASSERT_EQ(FirebaseAnalytics::RecentEvents().size(), FirebaseAnalytics::RecentCapacity);
    EXPECT_EQ(FirebaseAnalytics::RecentEvents().front().Name, "e5");
}

TEST_F(AnalyticsStandIns, InitialisedFlagTurnsTrueAFewFramesLater) {
    EXPECT_FALSE(GameAnalytics::IsInitialized());
    GameAnalytics::Initialize();
    // The flag is read before each step, so it has to stay false through all but the last frame
    // and turn true with exactly that one.
    for (int i = 0; i < GameAnalytics::DefaultInitializeFrames; ++i) {
        EXPECT_FALSE(GameAnalytics::IsInitialized());
        Step();
    }
    EXPECT_TRUE(GameAnalytics::IsInitialized());
}

TEST_F(AnalyticsStandIns, NeverInitialisedWhenTold) {
    GameAnalytics::SetInitializeFrames(-1);
    GameAnalytics::Initialize();
    Steps(100);
    EXPECT_FALSE(GameAnalytics::IsInitialized());
}

TEST_F(AnalyticsStandIns, TrackingRequestAnswersTheListenerOnceInTheNextFrame) {
    RecordingListener listener;
    GameAnalytics::SetTrackingAnswer(services::TrackingAuthorization::Restricted);
    GameAnalytics::RequestTrackingAuthorization(&listener);
    EXPECT_TRUE(listener.answers.empty());
    // The answer is due after one step; the two extra steps would expose a second one.
    Steps(3);
    EXPECT_EQ(listener.answers, std::vector<std::string>{"restricted"});
}

TEST_F(AnalyticsStandIns, StateBelongsToEachApplication) {
    FirebaseAnalytics::LogEvent("x", {});
    GameAnalytics::Initialize();
    // The old application is destroyed first. Assigning straight away would build the new one
    // while the old one still exists.
    app.reset();
    app = std::make_unique<engine::Application>(&clock);
    EXPECT_TRUE(FirebaseAnalytics::RecentEvents().empty());
    EXPECT_EQ(GameAnalytics::InitializeCallCount(), 0);
}

TEST_F(AnalyticsStandIns, UnwritableDirectoryIsLoggedOnceAndEventsStillKept) {
    std::filesystem::create_directories(dir);
    // A plain file under the folder's name blocks its creation whatever permissions the test runs
    // with.
    std::ofstream(dir / "analytics") << "a file where the folder should be";
    FirebaseAnalytics::LogEvent("a", {});
    FirebaseAnalytics::LogEvent("b", {});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(FirebaseAnalytics::RecentEvents().size(), 2u);
}

TEST_F(AnalyticsStandIns, NothingIsWrittenWhileAnotherGameHoldsTheDirectory) {
    std::filesystem::create_directories(dir);
    // `ready` carries the child's report to the parent, and `done` carries the parent's release to
    // the child.
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    // The parent leaves the folder before forking, so that the child can be the first to take it.
    engine::PlayerPrefs::SetDirectory(dir.parent_path());
    pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        engine::PlayerPrefs::SetDirectory(dir);
        char byte = engine::PlayerPrefs::InUseElsewhere() ? 'y' : 'n';
        // After reporting, the child blocks in read and so stays in the folder while the parent
        // logs. It leaves through _exit, which skips the fixture's destructor and the remaining
        // tests in the copied process.
        ssize_t n = ::write(ready[1], &byte, 1);
        n = ::read(done[0], &byte, 1);
        ::_exit(n < 0 ? 1 : 0);
    }
    char byte = 0;
    // This read blocks until the child has taken the folder; 'n' confirms that nobody held it
    // before.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'n');
    engine::PlayerPrefs::SetDirectory(dir);
    FirebaseAnalytics::LogEvent("a", {});
    EXPECT_EQ(FirebaseAnalytics::RecentEvents().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "is in use"));
    // The byte lets the child exit, and waitpid sees it gone before the fixture deletes the
    // folder.
    ASSERT_EQ(::write(done[1], "x", 1), 1);
    int status = 0;
    ::waitpid(other, &status, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) {
        ::close(fd);
    }
}

static_assert(!engine::Platform::IsIOS());

} // namespace
