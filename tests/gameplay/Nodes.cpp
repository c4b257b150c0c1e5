/*
 * Tests the nodes of the board as the pool hands them out, in a game that has reported Ready().
 * Each test takes its nodes from Pool() and checks them through their own methods. Collider
 * changes are also checked with a real raycast, so a switch counts only if physics sees it. Damage
 * is followed from SetHealth through TakeDamage to the callback, with the pool's free list showing
 * whether the node went back.
 */
#include "PooledGameFixture.h"

#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/framework/pool/BasicPoolProvider.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/nodes/Box.h"
#include "game/gameplay/nodes/NotImplementedException.h"

#include <algorithm>
#include <string>

using engine::Vector3;

namespace {

class Nodes : public testing_support::PooledGameFixture {
  protected:
    // Reads the free list of a BasicPoolProvider, so it works only with that provider. The list
    // holds game objects, hence the comparison by the component's owner. A pool id without a list
    // counts as not free.
    bool IsFree(const std::string& poolId, const engine::Component* c) {
        const auto* free = dynamic_cast<BasicPoolProvider*>(Pool().PoolProvider())->FreeObjects(poolId);
        return free && std::find(free->begin(), free->end(), &c->gameObject()) != free->end();
    }
    // A tap straight down onto the node's centre.
    static bool HitFromAbove(const BaseNode& node) {
        // The ray starts 10 units above the node. A hit on some other object counts as a miss, so
        // the node must be what the ray reports.
        engine::RaycastHit hit;
        const Vector3 at = node.transform().position();
        return engine::Physics::Raycast(engine::Ray({at.x, at.y + 10, at.z}, Vector3::down()), hit) &&
               hit.gameObject() == &node.gameObject();
    }
};

TEST_F(Nodes, NodeKindsNameTheirIdAndPoolAndRefuseAnotherPool) {
    ASSERT_TRUE(Ready());
    auto* basic = Pool().Instantiate<BasicNode>("BasicCell");
    auto* box = Pool().Instantiate<Box>("BoxItem");
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(basic->Id(), "1");
    EXPECT_EQ(basic->PoolInstanceId(), "BasicCell");
    EXPECT_EQ(box->Id(), "2");
    EXPECT_EQ(box->PoolInstanceId(), "BoxItem");
    EXPECT_THROW(basic->SetPoolInstanceId("Other"), NotImplementedException);
    EXPECT_THROW(box->SetPoolInstanceId("Other"), NotImplementedException);
}

TEST_F(Nodes, ColliderStandsAsHighAsThePileAndShadowSwitchesItWithTheShadow) {
    ASSERT_TRUE(Ready());
    auto* node = Pool().Instantiate<BasicNode>("BasicCell", {2, 0, 3});
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->BoxCollider(), nullptr);
    ASSERT_NE(node->shadow, nullptr);
    // Copied before the resize, to show below that only the y values change.
    const Vector3 size = node->BoxCollider()->size;
    const Vector3 centre = node->BoxCollider()->center;

    // Height is 0.2 per unit: 8 gives 1.6. The centre sits at half of that, 0.8, which keeps the
    // bottom of the box at local height 0.
    node->SetColliderSize(8);
    EXPECT_FLOAT_EQ(node->BoxCollider()->size.y, 1.6f);
    EXPECT_FLOAT_EQ(node->BoxCollider()->center.y, 0.8f);
    EXPECT_EQ(node->BoxCollider()->size.x, size.x);
    EXPECT_EQ(node->BoxCollider()->size.z, size.z);
    EXPECT_EQ(node->BoxCollider()->center.x, centre.x);
    EXPECT_EQ(node->BoxCollider()->center.z, centre.z);
    EXPECT_FALSE(node->BoxCollider()->enabled()) << "off until a pile stands on the node";
    EXPECT_FALSE(HitFromAbove(*node));
    node->SetCollider(true);
    EXPECT_TRUE(HitFromAbove(*node));

    // Turns off the collider too, although SetCollider(true) had just switched it on.
    node->SetShadow(false);
    EXPECT_FALSE(node->shadow->activeSelf());
    EXPECT_FALSE(node->BoxCollider()->enabled());
    EXPECT_FALSE(HitFromAbove(*node));
    node->SetShadow(true);
    EXPECT_TRUE(node->shadow->activeSelf());
    EXPECT_TRUE(node->BoxCollider()->enabled());
    EXPECT_TRUE(HitFromAbove(*node));

    // The link goes one way: switching the collider leaves the shadow as it is.
    node->SetCollider(false);
    EXPECT_TRUE(node->shadow->activeSelf());
    EXPECT_FALSE(HitFromAbove(*node));
}

TEST_F(Nodes, TakeDamageReturnsTheNodeToItsPoolBeforeOnDied) {
    ASSERT_TRUE(Ready());
    struct Row {
        const char* poolId;
        int health, damage;
        bool dies;
        int healthAfter;
    };
    // A node dies when its health ends at zero or below. The result is not raised to zero, so 3 -
    // 5 stays -2, and negative damage heals: 1 - (-4) = 5. The last row would pass the lowest int,
    // so the health must stop there.
    const Row rows[] = {
        {"BasicCell", 3, 3, true, 0},
        {"BoxItem", 3, 5, true, -2},
        {"BasicCell", 3, 1, false, 2},
        {"BoxItem", 1, -4, false, 5},
        // Never wraps round.
        {"BasicCell", -2147483647, 10, true, -2147483647 - 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.poolId) + " " + std::to_string(row.health) + " - " +
                     std::to_string(row.damage));
        auto* node = Pool().Instantiate<BaseNode>(row.poolId);
        ASSERT_NE(node, nullptr);
        // The pool may hand out a node that an earlier row returned, so each row sets its own
        // starting health.
        node->SetHealth(row.health);
        int died = 0;
        bool pooledAtDeath = false;
        node->TakeDamage(
            [&] {
                ++died;
                // Recorded inside the callback, because after TakeDamage returns the order of the
                // two steps can no longer be seen.
                pooledAtDeath = !node->gameObject().activeSelf() && IsFree(row.poolId, node);
            },
            row.damage);
        EXPECT_EQ(node->Health(), row.healthAfter);
        EXPECT_EQ(died, row.dies ? 1 : 0);
        EXPECT_EQ(pooledAtDeath, row.dies);
        EXPECT_EQ(IsFree(row.poolId, node), row.dies);
    }
    // Without a callback it only goes back to its pool.
    auto* node = Pool().Instantiate<BaseNode>("BoxItem");
    node->SetHealth(1);
    // An empty callback is allowed and must not be called.
    node->TakeDamage({}, 1);
    EXPECT_TRUE(IsFree("BoxItem", node));
}

} // namespace
