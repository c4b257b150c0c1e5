// Floating messages from the shipped blocker, templates and pools: each kind returns to its
// pool when its animation ends, a reused message starts from its reset state, messages run
// side by side, and the first pool id listed for a kind wins.
#include "content/Templates.h"
#include "content/ui/UITemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/BasicPoolProvider.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/uisystem/BasicUIProvider.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/ui/floatingtext/AboveFloatingText.h"
#include "game/ui/floatingtext/FloatingTextBlocker.h"
#include "game/ui/floatingtext/HideOutFloatingText.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::LogLevel;

// Sets up a headless game with just the pool and UI managers and the shipped blocker. Tests raise
// a message as an event, then follow its object through the busy and free lists of its pool.
class FloatingTexts : public testing_support::HeadlessFixture {
  protected:
    // Templates are registered first, so that they are known by the time the installer and the
    // blocker are created.
    FloatingTexts() {
        content::RegisterTemplates();
        content::ui::RegisterUITemplates();
        GameInstallerConfig config;
        config.Managers = {ManagerEnums::PoolManager, ManagerEnums::UIManager};
        GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        placing = FloatingTextBlocker::PlaceUnderBlockerCanvas();
        // Placing the blocker is a task that may need some frames. The loop gives up after 10
        // without failing; the first test asserts that the task completed, and the others rely on
        // its result.
        for (int i = 0; i < 10 && !placing.IsCompleted(); ++i) {
            Step();
        }
    }

    SystemLocator& Locator() { return GameInstaller::Instance()->SystemLocator(); }
    // The busy and free lists are read through the concrete provider, hence the cast; it holds as
    // long as the installer sets up a BasicPoolProvider.
    BasicPoolProvider& Pools() {
        return *dynamic_cast<BasicPoolProvider*>(Locator().PoolManager()->PoolProvider());
    }
    // The event is handled within Trigger: the tests look for the message in its pool right after
    // this call, with no frame between.
    void Raise(FloatingTextType type, const std::string& text) {
        Locator().EventManager()->Trigger(Events::OnFloatingTextAnimationStart(type, text));
    }
    // Returns a copy, so a test can keep hold of a message after it has left the busy list. A pool
    // without a list counts as empty.
    std::vector<GameObject*> Busy(const std::string& poolId) {
        const auto* busy = Pools().BusyObjects(poolId);
        return busy ? *busy : std::vector<GameObject*>{};
    }
    std::deque<GameObject*> Free(const std::string& poolId) {
        const auto* free = Pools().FreeObjects(poolId);
        return free ? *free : std::deque<GameObject*>{};
    }
    // Seconds of 1/60 s frames until nothing of the pool is in use (at most 10 s).
    float SecondsUntilReturned(const std::string& poolId) {
        // A message that never returns yields 600 / 60 = 10 seconds, well over the longest time
        // allowed here, so the caller's upper limit fails instead of the test hanging.
        int frames = 0;
        while (!Busy(poolId).empty() && frames < 600) {
            Step();
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }
    // The table is indexed by the enum's value, so its entries must stay in the order of
    // FloatingTextType.
    static std::string Pool(FloatingTextType type) {
        return std::string(content::ui::FloatingTextPools[static_cast<size_t>(type)]);
    }

    // Kept for the whole test, because the tests reach the shipped blocker through its result.
    engine::Task<FloatingTextBlocker*> placing;
};

TEST_F(FloatingTexts, TheBlockerSitsDirectlyUnderTheBlockerCanvas) {
    ASSERT_TRUE(placing.IsCompleted());
    FloatingTextBlocker* blocker = placing.Result();
    ASSERT_NE(blocker, nullptr);
    auto* ui = dynamic_cast<BasicUIProvider*>(Locator().UIManager()->UIProvider());
    EXPECT_EQ(blocker->transform().parent(), ui->Canvas(BaseUITypes::Blocker));
    EXPECT_TRUE(blocker->isActiveAndEnabled());
    EXPECT_EQ(blocker->floatingTextTypeToPoolId.size(), 4u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(FloatingTexts, EachKindReturnsToItsPoolWhenItsAnimationEnds) {
    struct Row {
        FloatingTextType type;
        float seconds;
    };
    // The whole length of each kind's animation, from the event to the return to the pool.
    const Row rows[] = {{FloatingTextType::MoveUpAndHide, 2.0f},
                        {FloatingTextType::HideOut, 2.5f},
                        {FloatingTextType::FromAbove, 3.0f},
                        {FloatingTextType::FromBelow, 3.0f}};
    for (const Row& row : rows) {
        const std::string pool = Pool(row.type);
        Raise(row.type, "Purchase Succeed!");
        std::vector<GameObject*> shown = Busy(pool);
        ASSERT_EQ(shown.size(), 1u) << pool;
        EXPECT_EQ(shown[0]->transform().parent(), &placing.Result()->transform());
        EXPECT_EQ(shown[0]->GetComponent<FloatingText>()->text->text(), "Purchase Succeed!");
        // Counted in whole frames: a 2 second message must take from 120 to 124 of them.
        const float seconds = SecondsUntilReturned(pool);
        // One frame starts the tweens, and each chained step begins on the frame after the
        // one before ended.
        EXPECT_GE(seconds, row.seconds) << pool;
        EXPECT_LE(seconds, row.seconds + 4.0f / 60.0f) << pool;
        // Returning a message switches its object off and puts it at the back of the free list;
        // shown is a copy, so the object can still be reached here.
        EXPECT_FALSE(shown[0]->activeSelf());
        EXPECT_EQ(Free(pool).back(), shown[0]);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "AboveFloatingText size: 1920"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "BelowFloatingText size: 1920"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(FloatingTexts, AboveAndBelowComeIntoViewFromBeyondTheCanvasEdges) {
    // The canvas is 1920 reference pixels tall and half that on this 960-pixel screen.
    struct Row {
        FloatingTextType type;
        float start;
        float shown;
    };
    // In screen pixels, FromAbove starts at 1010, which is 50 above the 960-pixel screen, and
    // comes to rest at 750. FromBelow starts at -50 and rests at 160.
    const Row rows[] = {{FloatingTextType::FromAbove, (1920 + 100) * 0.5f, (1920 + 100 - 520) * 0.5f},
                        {FloatingTextType::FromBelow, -100 * 0.5f, (-100 + 420) * 0.5f}};
    for (const Row& row : rows) {
        Raise(row.type, "Level complete");
        // Fetched while the message is in use, since the busy list no longer holds it when its
        // final position is read.
        GameObject* message = Busy(Pool(row.type)).at(0);
        // One frame to start the tween and sixty for a second of movement, after which the message
        // should stand at its resting place.
        Steps(61);
        EXPECT_NEAR(message->transform().position().y, row.shown, 0.5f);
        // Back where it started, beyond the edge, when it returns.
        SecondsUntilReturned(Pool(row.type));
        EXPECT_NEAR(message->transform().position().y, row.start, 0.5f);
    }
}

TEST_F(FloatingTexts, AReusedMessageStartsFromItsResetState) {
    // Each kind has its own pool and its own reset, so each goes through the same two messages.
    for (FloatingTextType type : {FloatingTextType::HideOut, FloatingTextType::MoveUpAndHide,
                                  FloatingTextType::FromAbove, FloatingTextType::FromBelow}) {
        const std::string pool = Pool(type);
        Raise(type, "first");
        SecondsUntilReturned(pool);
        // Whatever the last trip left behind.
        for (GameObject* free : Free(pool)) {
            // Values that no reset state has, so that anything left over shows up below. All free
            // objects get them, so it does not matter which one the pool hands out next.
            free->transform().SetLocalPosition({123, 456, 7});
            free->transform().SetLocalScale({3, 3, 3});
            free->GetComponent<engine::CanvasGroup>()->SetAlpha(0.25f);
        }
        Raise(type, "second");
        ASSERT_EQ(Busy(pool).size(), 1u);
        GameObject* again = Busy(pool)[0];
        // No frame has run since the event, so this is the state the reset left, before a tween
        // has moved anything.
        EXPECT_EQ(again->transform().localPosition(), engine::Vector3(0, 0, 0)) << pool;
        if (type == FloatingTextType::HideOut) {
            EXPECT_EQ(again->transform().localScale(), engine::Vector3(0, 0, 0));
        }
        // MoveUpAndHide fades as it rises, so without the reset a reused message would begin at
        // the alpha its last use ended with.
        if (type == FloatingTextType::HideOut || type == FloatingTextType::MoveUpAndHide) {
            EXPECT_EQ(again->GetComponent<engine::CanvasGroup>()->GetAlpha(), 1.0f) << pool;
        }
        SecondsUntilReturned(pool);
    }
}

TEST_F(FloatingTexts, MessagesRaisedTogetherAnimateOnTheirOwnObjects) {
    const std::string pool = Pool(FloatingTextType::MoveUpAndHide);
    Raise(FloatingTextType::MoveUpAndHide, "Purchase Succeed!");
    Raise(FloatingTextType::MoveUpAndHide, "Purchase Failed!");
    std::vector<GameObject*> shown = Busy(pool);
    ASSERT_EQ(shown.size(), 2u);
    // The first message is still in use when the second is raised, so the pool has to hand out
    // another object.
    ASSERT_NE(shown[0], shown[1]);
    // The busy list keeps the order in which the messages were raised.
    EXPECT_EQ(shown[0]->GetComponent<FloatingText>()->text->text(), "Purchase Succeed!");
    EXPECT_EQ(shown[1]->GetComponent<FloatingText>()->text->text(), "Purchase Failed!");
    // Taken before the first frame. Both messages start at the same height, so this one value
    // serves for both.
    const float y0 = shown[0]->transform().position().y;
    Steps(60);
    // Half way the out-cubic rise is most of its 200 reference pixels (100 screen pixels
    // here, at half the reference width), and the fade is half done.
    for (GameObject* message : shown) {
        // At half time an out-cubic curve has covered 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way,
        // about 87 of the 100 pixels. A linear rise would stand near 50 and fail the lower limit.
        EXPECT_GT(message->transform().position().y - y0, 80.0f);
        EXPECT_LT(message->transform().position().y - y0, 100.0f);
        EXPECT_NEAR(message->GetComponent<engine::CanvasGroup>()->GetAlpha(), 0.5f, 0.05f);
    }
    SecondsUntilReturned(pool);
    EXPECT_FALSE(shown[0]->activeSelf());
    EXPECT_FALSE(shown[1]->activeSelf());
    // A returned message keeps its last position until it is used again, so the full rise can
    // still be measured here.
    EXPECT_NEAR(shown[0]->transform().position().y - y0, 100.0f, 0.01f) << "the whole rise";
}

TEST_F(FloatingTexts, TheFirstPairOfAKindWinsAndAKindWithoutOneUsesTheBlockerId) {
    // A second blocker beside the shipped one, under the same canvas, with a list of its own.
    GameObject* object =
        GameObject::CreateUI("Blocker", &placing.Result()->transform().parent()->transform());
    // Switched off before the component is added, so that the list is filled in by the time
    // activation builds the map from it. On an active object the map could be built from the list
    // as it was before the assignment.
    object->SetActive(false);
    auto* blocker = object->AddComponent<FloatingTextBlocker>();
    // The same kind twice with different pools: the second pair must be dropped, not replace the
    // first.
    blocker->floatingTextTypeByPoolIds = {{FloatingTextType::HideOut, Pool(FloatingTextType::HideOut)},
                                          {FloatingTextType::HideOut, Pool(FloatingTextType::MoveUpAndHide)}};
    object->SetActive(true);
    ASSERT_EQ(blocker->floatingTextTypeToPoolId.size(), 1u);
    EXPECT_EQ(blocker->floatingTextTypeToPoolId.at(FloatingTextType::HideOut),
              Pool(FloatingTextType::HideOut));
    // The shipped blocker answers too: one message from each blocker's HideOut pool.
    placing.Result()->gameObject().SetActive(false);
    // With the shipped blocker off, only the new one answers. A message in the HideOut pool and
    // none in the other shows which pair it used.
    Raise(FloatingTextType::HideOut, "once");
    EXPECT_EQ(Busy(Pool(FloatingTextType::HideOut)).size(), 1u);
    EXPECT_TRUE(Busy(Pool(FloatingTextType::MoveUpAndHide)).empty());

    // The new blocker has no pair for this kind, so it asks for a pool under its own id,
    // FloatingTextBlocker. No such pool exists: one error is logged and no message appears.
    Raise(FloatingTextType::FromAbove, "lost");
    EXPECT_EQ(log.Count(LogLevel::Error, "Pool with id FloatingTextBlocker not found"), 1u);
    EXPECT_TRUE(Busy(Pool(FloatingTextType::FromAbove)).empty());
}

} // namespace
