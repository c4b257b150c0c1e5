/*
 * Removes every entry equal to the given pointer, keeping the others' order.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

void PhysicsWorld::Remove(BoxCollider* c) {
    std::erase(_boxes, c);
}

void PhysicsWorld::Remove(BoxCollider2D* c) {
    std::erase(_boxes2D, c);
}

} // namespace engine
