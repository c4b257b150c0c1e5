/*
 * Tests stacks of banknotes: building, clearing, timed transfers between two stacks, the arch they
 * fly through, shrinking and colours. A transfer returns a task that moves on as the fixture steps
 * frames; Watch samples the banknotes after each frame and stores a Flight for each, which the
 * tests compare afterwards. Times are counted in frames, so 100 ms is 6 and a flight of 0.5 s is
 * 30. A banknote aims one or more steps above its final place, and the receiver lowers it after
 * the landing.
 */
#include "PooledGameFixture.h"

#include "engine/animation/Animator.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/stacks/MoneyController.h"
#include "game/gameplay/stacks/StackController.h"
#include "game/gameplay/stacks/TestAnimationController.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

using engine::LogLevel;
using engine::Vector3;

namespace {

// At 60 frames a second.
constexpr float Frame60 = 1.0f / 60.0f;

// What one banknote did during a transfer, seen after every frame.
struct Flight {
    // Frames count from the moment Watch is called. -1 stays for a banknote that never took off or
    // landed, which is how tests recognise those left behind.
    int takeOff = -1;        // frame of its "UP" (0: inside the call, before any frame)
    int landing = -1;        // frame of its "DOWN" or "DOWN_LAST"
    std::string landTrigger; // which of the two
    float aimY = 0;          // local height in the receiver at the end of the landing frame
    float topY = -1e9f;      // highest local height seen in flight
    std::size_t pulsesAtLanding = 0;
};

// Makes stacks from the pool and records transfers. Watch must be called straight after the
// transfer starts, with no frame between, or the recorded take-off frames shift.
class Stacks : public testing_support::PooledGameFixture {
  protected:
    // Built at the world origin, as a pile builds its stacks, then moved into place.
    StackController* MakeStack(int count, StackColor color, Vector3 position) {
        auto* stack = Pool().Instantiate<StackController>("Stack");
        EXPECT_NE(stack, nullptr);
        stack->Initialize({BankNoteType::Basic, count, color});
        stack->transform().SetPosition(position);
        Step();
        return stack;
    }

    static std::vector<float> LocalHeights(const StackController& stack) {
        std::vector<float> out;
        for (const MoneyController* m : stack.MoneyControllers()) {
            out.push_back(m->transform().localPosition().y);
        }
        return out;
    }

    // Watches the banknotes until the task completes (and `extra` frames after); the
    // recorder also runs once before the first frame, for what the call did at once.
    void Watch(const std::vector<MoneyController*>& notes, const engine::Task<void>& task, int extra = 0,
               const std::function<void(int)>& onFrame = {}) {
        start = Frame();
        auto look = [&] {
            for (MoneyController* m : notes) {
                Flight& f = flights[m];
                const std::string& last = m->Animator->LastTrigger();
                // Just the latest trigger can be read, so this has to run every frame; the first
                // match is kept.
                if (f.takeOff < 0 && last == "UP") {
                    f.takeOff = Frame() - start;
                }
                // Not an else: the take-off frame's height counts too. After the landing the
                // sampling stops, so aimY and topY are free of the receiver's later lowering.
                if (f.takeOff >= 0 && f.landing < 0) {
                    f.topY = std::max(f.topY, m->transform().localPosition().y);
                    if (last == "DOWN" || last == "DOWN_LAST") {
                        f.landing = Frame() - start;
                        f.landTrigger = last;
                        f.aimY = m->transform().localPosition().y;
                        f.pulsesAtLanding = LightPulses();
                    }
                }
            }
            if (onFrame) {
                onFrame(Frame() - start);
            }
        };
        look();
        // 600 frames, or 10 s, bound the wait for a task that does not complete.
        for (int i = 0; i < 600 && !task.IsCompleted(); ++i) {
            Step();
            look();
        }
        // Taken before the extra frames, which give the receiver time to settle.
        finished = Frame() - start;
        for (int i = 0; i < extra; ++i) {
            Step();
            look();
        }
    }

    std::map<MoneyController*, Flight> flights;
    int start = 0;
    int finished = -1;
};

void ExpectHeights(const std::vector<float>& actual, const std::vector<float>& expected) {
    // ASSERT_EQ leaves this helper, not the test, and keeps the loop from indexing past the
    // shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "banknote " << i;
    }
}

std::vector<float> Column(float from, int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        // StackController::Step is the gap between banknotes, 0.2, not the fixture's Step() that
        // runs a frame. Column(0.6f, 5) gives 0.6, 0.8, 1.0, 1.2, 1.4.
        out.push_back(from + static_cast<float>(i) * StackController::Step);
    }
    return out;
}

TEST_F(Stacks, InitializeBuildsAColumnOfOneColourAndClearGivesEverythingBack) {
    ASSERT_TRUE(Ready());
    StackController* stack = MakeStack(4, StackColor::Blue, {0, 0, 0});
    ASSERT_EQ(stack->Count(), 4);
    EXPECT_EQ(stack->StackColor(), StackColor::Blue);
    ExpectHeights(LocalHeights(*stack), Column(0, 4));
    for (MoneyController* m : stack->MoneyControllers()) {
        EXPECT_EQ(m->Color, StackColor::Blue);
        EXPECT_EQ(m->transform().parent(), &stack->transform());
        // Only the blue child shows, and its animator takes the triggers.
        for (const Meshes& meshes : m->MeshesList()) {
            EXPECT_EQ(meshes.gameObject->activeSelf(), meshes.stackColor == StackColor::Blue);
        }
        ASSERT_NE(m->Animator, nullptr);
        EXPECT_EQ(m->Animator->gameObject().name(), "Blue");
    }

    // A copy, because Clear empties the stack's own list and the banknotes are checked afterwards.
    std::vector<MoneyController*> notes = stack->MoneyControllers();
    stack->IsTransfering = true;
    stack->Clear();
    EXPECT_FALSE(stack->IsTransfering);
    EXPECT_TRUE(stack->IsEmpty());
    EXPECT_EQ(stack->StackColor(), StackColor::Default);
    for (MoneyController* m : notes) {
        EXPECT_FALSE(m->gameObject().activeSelf());
    }
    stack->DestroySelf();
    EXPECT_FALSE(stack->gameObject().activeSelf());
    // Handed out again first-in-first-out, so the pool holds them as free objects.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Ten is full and nine is not. The stack made with Red and no banknotes reports Default, since the
// colour is read from the bottom banknote, not from the record.
TEST_F(Stacks, CapacityAndColourOfTheBottomBanknote) {
    StackController* full = MakeStack(10, StackColor::Green, {});
    StackController* nine = MakeStack(9, StackColor::Yellow, {});
    StackController* empty = MakeStack(0, StackColor::Red, {});
    EXPECT_FALSE(full->IsThereSpace());
    EXPECT_TRUE(nine->IsThereSpace());
    EXPECT_EQ(nine->StackColor(), StackColor::Yellow);
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_EQ(empty->StackColor(), StackColor::Default);
    EXPECT_TRUE(empty->IsThereSpace());
}

// The stack of one: no wait, OnLastOneLeaving before its flight, OnlastOneLeave at the landing.
TEST_F(Stacks, SingleBanknoteFliesAtOnceWithBothCallbacksAtTheirMoments) {
    ASSERT_TRUE(Ready());
    StackController* source = MakeStack(1, StackColor::Red, {-3, 0, 0});
    StackController* receiver = MakeStack(0, StackColor::Default, {3, 0, 2});
    MoneyController* note = source->MoneyControllers()[0];

    // -2 is no frame count, so a callback that never ran cannot pass for one at frame 0. Likewise
    // upBeforeLeaving starts true and needs the callback to clear it.
    int leavingAt = -2, leftAt = -2;
    bool upBeforeLeaving = true;
    bool sourceEmptyAtLeft = false;
    int base = Frame();
    // The first part of the transfer runs inside this call, including the take-off and the first
    // callback.
    engine::Task<void> task = source->TransferAllMoney(
        *receiver,
        [&] {
            leavingAt = Frame() - base;
            upBeforeLeaving = note->Animator->LastTrigger() == "UP";
            EXPECT_EQ(note->transform().parent(), &receiver->transform());
        },
        [&] {
            leftAt = Frame() - base;
            sourceEmptyAtLeft = source->IsEmpty();
        });
    EXPECT_EQ(leavingAt, 0) << "before any frame: a single banknote does not wait";
    EXPECT_FALSE(upBeforeLeaving);
    // During the flight the banknote is already the receiver's child by transform but still in the
    // source's list; the lists change at the landing.
    EXPECT_EQ(source->Count(), 1);
    EXPECT_EQ(receiver->Count(), 0);

    Watch({note}, task);
    const Flight& f = flights[note];
    EXPECT_EQ(f.takeOff, 0);
    // 0.5 s: frame 30, within one frame.
    EXPECT_NEAR(f.landing, 30, 1);
    EXPECT_EQ(leftAt, f.landing);
    EXPECT_TRUE(sourceEmptyAtLeft) << "it joins the receiver in its landing callback";
    EXPECT_EQ(f.landTrigger, "DOWN_LAST");
    // Its place in the empty receiver is 0 and it aims one step higher. The arch top adds
    // ArchHeight to the higher end, so about 2.7; the 0.1 allows for sampling once a frame.
    EXPECT_NEAR(f.aimY, 0.2f, 1e-4f);
    EXPECT_NEAR(f.topY, 0.2f + StackController::ArchHeight, 0.1f);
    EXPECT_EQ(finished, f.landing);
    EXPECT_EQ(LightPulses(), 1u);
    EXPECT_EQ(receiver->Count(), 1);
    Steps(6);
    ExpectHeights(LocalHeights(*receiver), {0.0f});
    Vector3 at = note->transform().localPosition();
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_EQ(note->transform().localRotation(), engine::Quaternion::identity());
}

// Follows the two lists through a transfer. A banknote sent before the last joins the receiver at
// its take-off; the last one, from the bottom, joins at its landing, so the source stays non-empty
// until the transfer is over.
TEST_F(Stacks, ThreeOntoTwoAimOneStepHighAndRestWithTheFirstSentLowest) {
    ASSERT_TRUE(Ready());
    StackController* source = MakeStack(3, StackColor::Purple, {-4, 0, 0});
    StackController* receiver = MakeStack(2, StackColor::Purple, {4, 0, 0});
    const std::vector<MoneyController*> notes = source->MoneyControllers();
    const std::vector<MoneyController*> kept = receiver->MoneyControllers();

    int leavingAt = -1, leftAt = -1;
    int base = Frame();
    engine::Task<void> task = source->TransferAllMoney(
        *receiver, [&] { leavingAt = Frame() - base; }, [&] { leftAt = Frame() - base; });
    // The top one has joined the receiver at its take-off; the bottom one is still the source's.
    EXPECT_EQ(receiver->Count(), 3);
    EXPECT_EQ(source->Count(), 2);

    // Counts frame by frame: one take-off each 100 ms, the source never reads empty early.
    std::vector<int> receiverCounts, sourceCounts;
    std::vector<bool> sourceEmpty;
    start = Frame();
    for (int i = 0; i < 50 && !task.IsCompleted(); ++i) {
        // Entry i is pushed after frame i + 1, so entry 4 is frame 5 and entry 5 is frame 6, or
        // 100 ms.
        Step();
        receiverCounts.push_back(receiver->Count());
        sourceCounts.push_back(source->Count());
        sourceEmpty.push_back(source->IsEmpty());
    }
    ASSERT_TRUE(task.IsCompleted());
    const int done = static_cast<int>(receiverCounts.size());
    EXPECT_EQ(receiverCounts[4], 3);
    EXPECT_EQ(receiverCounts[5], 4) << "the second take-off, 100 ms after the first";
    EXPECT_EQ(sourceCounts[5], 1);
    EXPECT_EQ(leavingAt, 12) << "the bottom one leaves 200 ms after the top one";
    // The last entry is left out: it is the landing frame, where the source does become empty.
    for (int i = 0; i + 1 < done; ++i) {
        EXPECT_FALSE(sourceEmpty[static_cast<std::size_t>(i)]) << "frame " << i + 1;
    }
    EXPECT_TRUE(sourceEmpty.back());
    EXPECT_EQ(leftAt, done);
    EXPECT_NEAR(done, 12 + 30, 1);
    EXPECT_EQ(LightPulses(), 3u);

    // Appended in flight order: kept, kept, top, middle, bottom.
    const std::vector<MoneyController*> expected{kept[0], kept[1], notes[2], notes[1], notes[0]};
    EXPECT_EQ(receiver->MoneyControllers(), expected);
    Steps(6);
    ExpectHeights(LocalHeights(*receiver), Column(0, 5));
}

// The k-th one sent, counted from 0, belongs at (2 + k) x 0.2 and aims a step higher: 0.6, 0.8 and
// 1.0. The one that lands with DOWN_LAST is the bottom banknote.
TEST_F(Stacks, ThreeOntoTwoFlightsAimAtTheirHeightsAndPulseAtEachLanding) {
    ASSERT_TRUE(Ready());
    StackController* source = MakeStack(3, StackColor::Orange, {-4, 0, 0});
    StackController* receiver = MakeStack(2, StackColor::Orange, {4, 0, 3});
    const std::vector<MoneyController*> notes = source->MoneyControllers();
    engine::Task<void> task = source->TransferAllMoney(*receiver);
    Watch(notes, task, 6);

    struct Row {
        int index;
        int takeOff;
        float aim;
        const char* trigger;
    };
    // Listed in take-off order, so that the running pulse count below fits each landing: 1, 2, 3.
    const Row rows[] = {{2, 0, 0.6f, "DOWN"}, {1, 6, 0.8f, "DOWN"}, {0, 12, 1.0f, "DOWN_LAST"}};
    std::size_t pulses = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        const Flight& f = flights[notes[static_cast<std::size_t>(row.index)]];
        EXPECT_EQ(f.takeOff, row.takeOff);
        EXPECT_NEAR(f.landing, row.takeOff + 30, 1);
        EXPECT_NEAR(f.aimY, row.aim, 1e-4f);
        EXPECT_EQ(f.landTrigger, row.trigger);
        // Through the arch top, 2.5 above the higher end (sampled once a frame).
        EXPECT_NEAR(f.topY, row.aim + StackController::ArchHeight, 0.1f);
        EXPECT_EQ(f.pulsesAtLanding, ++pulses);
    }
    // Lowered by the receiver's settle: the first one sent rests lowest.
    EXPECT_NEAR(notes[2]->transform().localPosition().y, 0.4f, 1e-4f);
    EXPECT_NEAR(notes[1]->transform().localPosition().y, 0.6f, 1e-4f);
    EXPECT_NEAR(notes[0]->transform().localPosition().y, 0.8f, 1e-4f);
    EXPECT_EQ(LightPulses(), 3u);
}

// Banknotes 2, 1 and 0 leave in that order, and the receiver goes from 7 to exactly its capacity
// of 10. The five above them end up three steps, or 0.6, lower.
TEST_F(Stacks, TransferMoneyMovesTheLowestBanknotesAndTheRestDrop) {
    ASSERT_TRUE(Ready());
    StackController* source = MakeStack(8, StackColor::Green, {-4, 0, 0});
    StackController* receiver = MakeStack(7, StackColor::Green, {4, 0, 0});
    const std::vector<MoneyController*> notes = source->MoneyControllers();
    engine::Task<void> task = source->TransferMoney(*receiver, 3);
    // Those above the moved ones hang in place while the flights run.
    std::vector<float> hanging;
    Watch(notes, task, 6, [&](int frame) {
        // At frame 20 all three are in the air: the last took off at 12 and the first lands near
        // 30.
        if (frame == 20) {
            for (std::size_t i = 3; i < notes.size(); ++i) {
                hanging.push_back(notes[i]->transform().localPosition().y);
            }
        }
    });
    ExpectHeights(hanging, Column(0.6f, 5));

    // With n = 8 and count = 3 each aims 6 x 0.2 = 1.2 above its place. Banknote 2 goes first, to
    // 1.4, so it aims at 2.6; the next two aim at 1.6 + 1.2 and 1.8 + 1.2. When the whole stack
    // moves, n equals count and the lift is one step.
    const float aims[] = {3.0f, 2.8f, 2.6f};
    const int takeOffs[] = {12, 6, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Flight& f = flights[notes[static_cast<std::size_t>(i)]];
        EXPECT_NEAR(f.aimY, aims[i], 1e-4f) << "n - count + 1 = 6 steps above its place";
        EXPECT_EQ(f.takeOff, takeOffs[i]);
        EXPECT_NEAR(f.landing, takeOffs[i] + 30, 1);
    }
    for (std::size_t i = 3; i < notes.size(); ++i) {
        EXPECT_LT(flights[notes[i]].takeOff, 0) << "banknote " << i << " stays";
    }
    EXPECT_EQ(flights[notes[0]].landTrigger, "DOWN_LAST");
    EXPECT_EQ(receiver->Count(), 10);
    EXPECT_FALSE(receiver->IsThereSpace());
    ExpectHeights(LocalHeights(*receiver), Column(0, 10));
    EXPECT_EQ(source->Count(), 5);
    ExpectHeights(LocalHeights(*source), Column(0, 5));
    EXPECT_EQ(std::vector<MoneyController*>(source->MoneyControllers()),
              std::vector<MoneyController*>(notes.begin() + 3, notes.end()));
    EXPECT_EQ(LightPulses(), 3u);
}

// Take-offs fall at frames 0, 6, and so on to 54, and the last flight lands near 54 + 30 = 84,
// which is 1.4 s.
TEST_F(Stacks, TransferOfTenTakesNineIntervalsAndOneFlight) {
    ASSERT_TRUE(Ready());
    StackController* source = MakeStack(10, StackColor::Yellow, {-4, 0, -2});
    StackController* receiver = MakeStack(0, StackColor::Default, {4, 0, 2});
    const std::vector<MoneyController*> notes = source->MoneyControllers();
    engine::Task<void> task = source->TransferAllMoney(*receiver);
    Watch(notes, task);
    // (n - 1) x 100 ms + 0.5 s = 1.4 s; allowed one frame at 60 fps either way.
    EXPECT_NEAR(static_cast<float>(finished) * Frame60, 9 * 0.1f + 0.5f, Frame60 + 1e-4f);
    EXPECT_EQ(LightPulses(), 10u);
    EXPECT_EQ(receiver->Count(), 10);
    EXPECT_TRUE(source->IsEmpty());
}

TEST_F(Stacks, ATransferFromAnEmptyStackOrOfABadCountIsAProgrammingError) {
    ASSERT_TRUE(Ready());
    StackController* empty = MakeStack(0, StackColor::Default, {});
    StackController* three = MakeStack(3, StackColor::Red, {});
    EXPECT_THROW(empty->TransferAllMoney(*three).Result(), std::out_of_range);
    // One below the smallest valid count, one above the three held, and a negative one.
    for (int count : {0, 4, -1}) {
        EXPECT_THROW(three->TransferMoney(*empty, count).Result(), std::out_of_range) << count;
    }
    EXPECT_EQ(three->Count(), 3);
    EXPECT_EQ(LightPulses(), 0u);

    // The edge is valid: a transfer of exactly the whole count moves every banknote.
    const std::vector<MoneyController*> notes = three->MoneyControllers();
    engine::Task<void> task = three->TransferMoney(*empty, 3);
    Watch(notes, task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(three->IsEmpty());
    EXPECT_EQ(std::vector<MoneyController*>(empty->MoneyControllers()),
              std::vector<MoneyController*>(notes.rbegin(), notes.rend()))
        << "the top one leaves first";
    EXPECT_EQ(LightPulses(), 3u);
}

// The first waypoint halves x and z, giving -1 and 2, but its height comes from the higher end:
// max(1, 0.6) + 2.5 = 3.5. The second is the end itself.
TEST_F(Stacks, PathWaypointsGoThroughTheArchTopToTheEnd) {
    StackController* stack = MakeStack(0, StackColor::Default, {});
    const auto waypoints = stack->CalculatePathWaypoints({-2, 1, 4}, {0, 0.6f, 0});
    EXPECT_EQ(waypoints[0], (Vector3{-1, 3.5f, 2}));
    EXPECT_EQ(waypoints[1], (Vector3{0, 0.6f, 0}));
    EXPECT_EQ(stack->CalculateCenter({-2, 1, 4}, {0, 0.6f, 0}), waypoints[0]);
}

TEST_F(Stacks, SmoothYShrinksTheStackAway) {
    StackController* stack = MakeStack(5, StackColor::Red, {});
    stack->SmoothY();
    Steps(6);
    // The joined uniform shrink ends after 0.1 s, the height's after 0.4 s.
    EXPECT_NEAR(stack->transform().localScale().x, 0.0f, 1e-4f);
    EXPECT_NEAR(stack->transform().localScale().z, 0.0f, 1e-4f);
    // With the six before, this makes 25 frames or about 0.417 s, just past the 0.4 s of the
    // height's shrink.
    Steps(19);
    EXPECT_EQ(stack->transform().localScale(), Vector3::zero());
    // Initialised again, it stands at full size.
    stack->Clear();
    // Initialize has to restore the scale, or a stack reused after shrinking would stay at zero
    // size and not be seen.
    stack->Initialize({BankNoteType::Basic, 2, StackColor::Blue});
    EXPECT_EQ(stack->transform().localScale(), Vector3::one());
}

TEST_F(Stacks, BanknoteOfAColourWithoutAChildShowsNothingAndKeepsItsAnimator) {
    StackController* stack = MakeStack(1, StackColor::Red, {});
    MoneyController* note = stack->MoneyControllers()[0];
    engine::Animator* red = note->Animator;
    // No child has the colour Default, so every mesh is hidden and there is no new animator to
    // take; the old one is kept, so later triggers still have a target.
    note->Initialize(StackColor::Default);
    for (const Meshes& meshes : note->MeshesList()) {
        EXPECT_FALSE(meshes.gameObject->activeSelf());
    }
    EXPECT_EQ(note->Animator, red);
}

TEST_F(Stacks, SpacePlaysTheTestTriggerOnTheOwnAnimator) {
    engine::GameObject* object = engine::GameObject::Create("Tester");
    auto* animator = object->AddComponent<engine::Animator>();
    auto* tester = object->AddComponent<TestAnimationController>();
    EXPECT_EQ(tester->Animator(), animator);
    Step();
    EXPECT_EQ(animator->LastTrigger(), "");
    engine::Keyboard::Instance().InjectKeyDown(engine::Key::Space);
    // Two frames for one key press: the second must not play the trigger again, which the count of
    // 1 checks.
    Steps(2);
    EXPECT_EQ(animator->LastTrigger(), "_test");
    EXPECT_EQ(animator->RecentTriggers().size(), 1u);
}

} // namespace
