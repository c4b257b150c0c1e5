/*
 * Drives keyed routines one frame at a time and checks when their callbacks run, when their keys
 * become free and which finished events are raised. The fixture's Step and Steps advance the
 * frames, and its log collects the errors that the tests count. Most tests start work through
 * CoroutineController's static functions and then compare step counters with the list of finished
 * keys. An installer object has to exist before a routine starts, so the main fixture creates it
 * first and one test leaves it out on purpose.
 */
#include "HeadlessFixture.h"

#include "engine/scene/GameObject.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/routines/CoroutineController.h"
#include "game/framework/routines/CoroutineWorker.h"
#include "game/framework/routines/Extensions.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using engine::LogLevel;
using engine::Routine;

namespace {
// The start itself runs the body to the first yield, so steps is 1 at once and grows by one a
// frame. The routine ends one frame after its last step: with a count of 3 it reads 1, 2, 3 and is
// over in the third frame after the start. The counter is held by reference and must outlive the
// routine.
Routine Counting(int& steps, int count) {
    for (int i = 0; i < count; ++i) {
        ++steps;
        co_yield nullptr;
    }
}

// A routine made by a static member function, so that its derived key carries the class name as
// well as the function name.
struct Walker {
    static Routine Walk(int& steps) {
        ++steps;
        co_yield nullptr;
    }
};

// Lets a test look at the controller's state from inside the Update phase of a frame. An unset
// function is skipped, because calling an empty std::function throws.
struct UpdateProbe : engine::Component {
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

// The cast matters because the cctype functions are undefined for negative char values. Empty text
// passes, so callers check the length separately.
bool AllOf(const std::string& text, int (*test)(int)) {
    for (char c : text) {
        if (!test(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}
} // namespace

class KeyedRoutines : public testing_support::HeadlessFixture {
  protected:
    KeyedRoutines() {
        // Routines need this host: without it a start throws std::logic_error.
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>();
        CoroutineController::RoutineFinished().Add([this](std::string key) { finished.push_back(key); });
    }
    std::vector<std::string> finished;
};

TEST_F(KeyedRoutines, TimeOfOneAtQuarterSecondFramesCallsBackInTheFourthFrame) {
    Step(0.25f);
    int calledInFrame = -1;
    bool registeredDuringCall = false;
    CoroutineController::DoAfterGivenTime(
        1.0f,
        [&] {
            calledInFrame = Frame();
            registeredDuringCall = CoroutineController::IsCoroutineRunning("T");
        },
        "T");
    int calling = Frame();
    // 1.0 s at 0.25 s a frame takes four frames, so three frames must leave the callback uncalled
    // and no key finished.
    Steps(3, 0.25f);
    EXPECT_EQ(calledInFrame, -1);
    EXPECT_TRUE(finished.empty());
    Step(0.25f);
    EXPECT_EQ(calledInFrame, calling + 4);
    // The key is still taken while the callback runs and becomes free only after it returns. A
    // callback that wants to reuse its own key therefore has to stop it first.
    EXPECT_TRUE(registeredDuringCall);
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("T"));
    EXPECT_EQ(finished, (std::vector<std::string>{"T"}));
}

TEST_F(KeyedRoutines, TimeOfZeroCallsBackInsideTheCallUnderAGeneratedKey) {
    std::vector<std::string> keysDuringCall;
    // With no time to wait the whole routine runs inside this call, so the generated key can be
    // seen only from within the callback.
    CoroutineController::DoAfterGivenTime(0.0f, [&] { keysDuringCall = CoroutineController::RoutineKeys(); });
    ASSERT_EQ(keysDuringCall.size(), 1u);
    const std::string& key = keysDuringCall[0];
    ASSERT_EQ(key.size(), std::string("TimeRoutine").size() + 20);
    EXPECT_EQ(key.rfind("TimeRoutine", 0), 0u);
    // The prefix "TimeRoutine" is 11 characters long, so substr(11) leaves just the 20 random
    // letters.
    EXPECT_TRUE(AllOf(key.substr(11), &isupper)) << key;
    EXPECT_TRUE(CoroutineController::RoutineKeys().empty());
    EXPECT_EQ(finished, keysDuringCall);
}

TEST_F(KeyedRoutines, TakenKeyIsRefusedAndTheRunningRoutineKeepsIt) {
    int first = 0, second = 0;
    CoroutineController::StartCoroutine("K", Counting(first, 5));
    // The refused routine never begins its body, which is why second stays 0. The first has made
    // one step at its start and two in the next frames, hence 3.
    CoroutineController::StartCoroutine("K", Counting(second, 5));
    EXPECT_EQ(log.Count(LogLevel::Error, "There is a routine running with key K!"), 1u);
    Steps(2);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(first, 3);
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("K"));
    EXPECT_TRUE(finished.empty());
    Steps(3);
    EXPECT_EQ(finished, (std::vector<std::string>{"K"}));
}

TEST_F(KeyedRoutines, StopAndRestartUnderOneKeyRaisesFinishedForEach) {
    int old = 0, fresh = 0;
    CoroutineController::StartCoroutine("K", Counting(old, 100));
    Step();
    // Stopping raises the finished event at once and frees the key, so the next line can take it
    // in the same frame. The old routine is not resumed again and its counter stays at 2.
    CoroutineController::StopCoroutine("K");
    CoroutineController::StartCoroutine("K", Counting(fresh, 3));
    EXPECT_EQ(finished, (std::vector<std::string>{"K"}));
    Steps(2);
    EXPECT_EQ(old, 2);
    EXPECT_EQ(fresh, 3);
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("K"));
    Step();
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("K"));
    EXPECT_EQ(finished, (std::vector<std::string>{"K", "K"}));
    Steps(3);
    EXPECT_EQ(old, 2);
    EXPECT_EQ(finished.size(), 2u);
}

TEST_F(KeyedRoutines, CallbackThatRestartsItsOwnKeyKeepsTheNewRoutineRegistered) {
    int ticks = 0;
    // The function captures itself by reference, so it must live as long as any routine that may
    // call it. Stopping comes first because the key still belongs to the routine making the call,
    // and a start under a taken key is refused. When that older routine then ends, it must not
    // free the key that its successor now holds.
    std::function<void()> tick = [&] {
        ++ticks;
        CoroutineController::StopCoroutine("Tick");
        CoroutineController::DoAfterGivenTime(0.5f, tick, "Tick");
    };
    Step(0.25f);
    CoroutineController::DoAfterGivenTime(0.5f, tick, "Tick");
    // Each routine counts 0.5 s down from the frame that starts it: a tick every two frames.
    Steps(8, 0.25f);
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("Tick"));
    EXPECT_EQ(finished.size(), 4u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(KeyedRoutines, StoppingAFreeKeyDoesNothing) {
    CoroutineController::StopCoroutine("Nothing");
    EXPECT_TRUE(finished.empty());
}

TEST_F(KeyedRoutines, KeylessStartsShareTheKeyOfTheFunctionThatMadeThem) {
    int a = 0, b = 0, walks = 0;
    CoroutineController::StartCoroutine(Counting(a, 3));
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("Counting"));
    // The routine passed here serves only to derive a key. Its body does not run, so b is still 0
    // below.
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning(Counting(b, 1)));
    CoroutineController::StartCoroutine(Counting(b, 3));
    EXPECT_EQ(log.Count(LogLevel::Error, "There is a routine running with key Counting!"), 1u);
    EXPECT_EQ(b, 0);

    // Another function's routine has a key of its own, its class first.
    CoroutineController::StartCoroutine(Walker::Walk(walks));
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(CoroutineController::RoutineKeys().size(), 2u);
#if defined(__cpp_lib_source_location)
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("WalkerWalk"));
#endif
    EXPECT_EQ(CoroutineController::GenerateKey(Routine{}), "");
}

TEST_F(KeyedRoutines, RoutineEndingInAFixedStepFreesItsKeyBeforeThatFramesUpdates) {
    // Starting as true, this can turn false only if the probe's Update ran and found the key free.
    bool runningInUpdate = true;
    engine::GameObject::Create("Probe")->AddComponent<UpdateProbe>()->onUpdate = [&] {
        runningInUpdate = CoroutineController::IsCoroutineRunning("Fixed");
    };
    bool called = false;
    CoroutineController::DoAfterFixedUpdate([&] { called = true; }, "Fixed");
    Step(0.01f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(runningInUpdate);
    // The first 0.01 s brings no fixed step; the total of 0.025 s does. That step ends the routine
    // before the same frame's Update, so the probe already sees the key free.
    Step(0.015f);
    ASSERT_TRUE(called);
    EXPECT_FALSE(runningInUpdate);
    EXPECT_EQ(finished, (std::vector<std::string>{"Fixed"}));
}

TEST_F(KeyedRoutines, GeneratedKeysAreIndependentAndKeyListsAreCopies) {
    int calls = 0;
    CoroutineController::DoAfterGivenTime(0.1f, [&] { ++calls; });
    CoroutineController::DoAfterGivenTime(0.1f, [&] { ++calls; });
    std::vector<std::string> keys = CoroutineController::RoutineKeys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_NE(keys[0], keys[1]);
    Steps(10);
    EXPECT_EQ(calls, 2);
    // The list was copied while both routines ran, so it keeps its two entries after they end.
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_TRUE(CoroutineController::RoutineKeys().empty());

    EXPECT_EQ(CoroutineController::GenerateRandomKey(0, false), "");
    std::string upper = CoroutineController::GenerateRandomKey(20, false);
    std::string lower = CoroutineController::GenerateRandomKey(7, true);
    EXPECT_EQ(upper.size(), 20u);
    EXPECT_TRUE(AllOf(upper, &isupper)) << upper;
    EXPECT_EQ(lower.size(), 7u);
    EXPECT_TRUE(AllOf(lower, &islower)) << lower;
}

TEST_F(KeyedRoutines, FixedStepAndConditionFormsCallBackWhenTheirWaitEnds) {
    int fixed = 0, conditioned = 0;
    bool open = false;
    int tests = 0;
    CoroutineController::DoAfterFixedUpdate([&] { ++fixed; });
    CoroutineController::DoAfterCondition(
        [&] {
            ++tests;
            return open;
        },
        [&] { ++conditioned; }, "Door");
    // Registering does not test the condition. It is tested once in each of the three frames that
    // follow, the last time with open set, which makes 3 tests in all.
    EXPECT_EQ(tests, 0);
    Step(0.01f);
    EXPECT_EQ(fixed, 0);
    Step(0.01f);
    EXPECT_EQ(fixed, 1);
    EXPECT_EQ(conditioned, 0);
    open = true;
    Step();
    EXPECT_EQ(conditioned, 1);
    EXPECT_EQ(tests, 3);
    EXPECT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[1], "Door");
    EXPECT_EQ(finished[0].rfind("FixedUpdateRoutine", 0), 0u);
}

TEST_F(KeyedRoutines, FailingRoutineFreesItsKey) {
    // The first yield puts the throw into a later frame, so the failure surfaces during Step and
    // not in the start call. It is logged there, and the key is freed as at a normal end.
    auto failing = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("routine broke");
    };
    CoroutineController::StartCoroutine("Bad", failing());
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine broke"));
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("Bad"));
    EXPECT_EQ(finished, (std::vector<std::string>{"Bad"}));
}

TEST_F(KeyedRoutines, ExtensionsAnswerOnceForTheirKeyAndRefuseAnEmptyRoutine) {
    int answers = 0;
    Extensions::OnRoutineWithKeyCompleted("K", [&] { ++answers; });
    CoroutineController::DoAfterGivenTime(0.0f, {}, "Other");
    EXPECT_EQ(answers, 0);
    CoroutineController::DoAfterGivenTime(0.0f, {}, "K");
    // A second completion under the same key brings no second answer, since the registration is
    // used up by the first.
    CoroutineController::DoAfterGivenTime(0.0f, {}, "K");
    EXPECT_EQ(answers, 1);

    int kindAnswers = 0;
    int steps = 0;
    Routine probe = Counting(steps, 1);
    // Must be registered before the routine is moved into the start call, as probe is not to be
    // used afterwards.
    Extensions::OnComplete(probe, [&] { ++kindAnswers; });
    Extensions::StartCoroutine(std::move(probe));
    Steps(2);
    EXPECT_EQ(kindAnswers, 1);

    EXPECT_THROW(Extensions::StartCoroutine(Routine{}, "K"), std::invalid_argument);
    // The worker instance is the installer itself, which is why starts depend on the installer.
    EXPECT_EQ(CoroutineWorker::Instance(), GameInstaller::Instance());

    std::string unique = Extensions::GenerateUniqueString();
    EXPECT_LE(unique.size(), 22u);
    EXPECT_EQ(unique.find_first_of("+="), std::string::npos);
}

using RoutinesWithoutHost = testing_support::HeadlessFixture;

TEST_F(RoutinesWithoutHost, StartingBeforeTheInstallerExistsIsAnError) {
    EXPECT_THROW(CoroutineController::DoAfterGivenTime(1.0f, {}), std::logic_error);
    EXPECT_TRUE(CoroutineController::RoutineKeys().empty());
}

TEST_F(KeyedRoutines, ToggleStartsOnlyAFreeKeyAndStopsOnlyATakenOne) {
    int first = 0, second = 0;
    CoroutineController::ToggleRoutine(true, "T", Counting(first, 100));
    // Unlike StartCoroutine, switching on a taken key logs no error; the new routine is simply not
    // started.
    CoroutineController::ToggleRoutine(true, "T", Counting(second, 100));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a taken key is left alone, not refused";
    // Switching off needs only the key, so an empty routine will do. The second call finds the key
    // free and raises no further event.
    CoroutineController::ToggleRoutine(false, "T", Routine{});
    CoroutineController::ToggleRoutine(false, "T", Routine{});
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("T"));
    EXPECT_EQ(finished, (std::vector<std::string>{"T"}));
}

TEST_F(KeyedRoutines, WorkerListsTheKeysOfTheRoutinesRunningNow) {
    int a = 0, b = 0;
    CoroutineWorker worker;
    EXPECT_TRUE(worker.RunningRoutines().empty());
    CoroutineController::StartCoroutine("B", Counting(b, 1));
    CoroutineController::StartCoroutine("A", Counting(a, 3));
    std::vector<std::string> running = worker.RunningRoutines();
    // Sorted first so that the check does not depend on the order in which keys are listed.
    std::sort(running.begin(), running.end());
    EXPECT_EQ(running, (std::vector<std::string>{"A", "B"}));
    // B has a count of 1 and ends in this frame, while A still has steps to make.
    Step();
    EXPECT_EQ(worker.RunningRoutines(), (std::vector<std::string>{"A"}));
    CoroutineController::StopCoroutine("A");
    EXPECT_TRUE(worker.RunningRoutines().empty());
}
