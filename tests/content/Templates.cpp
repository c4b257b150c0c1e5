/*
 * Checks the objects that the shipped pools hand out, and the banknote's animations as they run on
 * such an object. Each test waits for the game to be ready before it touches the pool, then takes
 * objects by their id and looks at their parts. The animation test also steps frames and watches
 * the transform that the note's animator moves.
 */
#include "PooledGameFixture.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/framework/pool/BasicPoolProvider.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/nodes/Box.h"
#include "game/gameplay/stacks/MoneyController.h"
#include "game/gameplay/stacks/StackController.h"

#include <algorithm>
#include <set>

using engine::LogLevel;

namespace {

using GameplayTemplates = testing_support::PooledGameFixture;

TEST_F(GameplayTemplates, ShippedPoolsHandOutTheGameplayObjects) {
    ASSERT_TRUE(Ready());
    // The free lists belong to the concrete provider, so the cast has to succeed before they can
    // be read.
    auto* provider = dynamic_cast<BasicPoolProvider*>(Pool().PoolProvider());
    ASSERT_NE(provider, nullptr);
    for (const char* id : {"Money", "Stack", "BasicCell", "BoxItem"}) {
        const auto* free = provider->FreeObjects(id);
        ASSERT_NE(free, nullptr) << id;
        // The free objects are looked at before the Instantiate calls below, which might otherwise
        // change what the lists hold.
        EXPECT_FALSE(free->empty()) << id;
    }
    EXPECT_NE(Pool().Instantiate<StackController>("Stack"), nullptr);
    EXPECT_NE(Pool().Instantiate<Box>("BoxItem"), nullptr);
    auto* node = Pool().Instantiate<BasicNode>("BasicCell");
    ASSERT_NE(node, nullptr);
    EXPECT_NE(node->shadow, nullptr);
    EXPECT_NE(node->BoxCollider(), nullptr);

    auto* money = Pool().Instantiate<MoneyController>("Money");
    ASSERT_NE(money, nullptr);
    // A set ignores order and repeats, so the comparison below proves that the six colours are
    // covered and that there is no other.
    std::set<StackColor> colours;
    for (const Meshes& meshes : money->MeshesList()) {
        ASSERT_NE(meshes.gameObject, nullptr);
        EXPECT_EQ(meshes.gameObject->transform().parent(), &money->transform());
        EXPECT_NE(meshes.gameObject->GetComponent<engine::Animator>(), nullptr);
        EXPECT_NE(meshes.gameObject->GetComponent<engine::MeshRenderer>(), nullptr);
        colours.insert(meshes.stackColor);
    }
    EXPECT_EQ(colours, (std::set<StackColor>{StackColor::Red, StackColor::Blue, StackColor::Purple,
                                             StackColor::Orange, StackColor::Green, StackColor::Yellow}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The note's colour child lifts for its flight, settles with a squash and lands the last
// one with a bigger squash, each back at rest in the end.
TEST_F(GameplayTemplates, BanknoteTriggersLiftSettleAndLandTheNote) {
    ASSERT_TRUE(Ready());
    auto* money = Pool().Instantiate<MoneyController>("Money");
    ASSERT_NE(money, nullptr);
    money->Initialize(StackColor::Orange);
    ASSERT_NE(money->Animator, nullptr);
    // The animator is read after Initialize has been given the colour, and its transform is the
    // one measured from here on.
    engine::Transform& model = money->Animator->transform();

    money->PlayUpAnimation();
    Steps(10);
    EXPECT_GT(model.localPosition().y, 0.1f);
    EXPECT_EQ(money->Animator->CurrentState(), "UP");

    struct Row {
        // A pointer to the method that starts the animation, so one loop can check both ways of
        // coming down.
        void (MoneyController::*play)();
        // The height scale that the squash has to go below at some frame; a smaller number asks
        // for a flatter note.
        float squashBelow;
    };
    // The first row starts from the lifted pose left by the steps above, and the second from the
    // rest that the first must have returned to.
    for (const Row& row :
         {Row{&MoneyController::PlayDownAnimation, 0.8f}, Row{&MoneyController::PlayLastDown, 0.6f}}) {
        (money->*row.play)();
        // Starts well above the rest scale of 1, so the first frame measured replaces it.
        float lowest = 10;
        // The squash is over before the loop ends, so the lowest value is gathered on the way and
        // the final pose is checked afterwards.
        for (int i = 0; i < 30; ++i) {
            Step();
            lowest = std::min(lowest, model.localScale().y);
        }
        EXPECT_LT(lowest, row.squashBelow);
        // An empty state name means that no clip is playing.
        EXPECT_EQ(money->Animator->CurrentState(), "");
        EXPECT_EQ(model.localPosition(), engine::Vector3::zero());
        EXPECT_EQ(model.localScale(), engine::Vector3::one());
    }
}

} // namespace
