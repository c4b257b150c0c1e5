/*
 * Registers the box with the current application's PhysicsWorld while enabled, keeping that
 * world's pointer so that removal reaches the same list.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/AppServices.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void BoxCollider::OnEnable() {
    if (AppServices* app = AppServices::Current()) {
        _world = &app->Get<PhysicsWorld>();
        _world->Add(this, _slot);
    }
}

void BoxCollider::OnDisable() {
    if (_world) {
        _world->RemoveBox(_slot);
        _world = nullptr;
    }
}

} // namespace engine
