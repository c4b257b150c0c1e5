/*
 * Registers the rectangle in PhysicsWorld's separate 2D list while enabled; the kept world pointer
 * makes a disable without prior registration do nothing.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/AppServices.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void BoxCollider2D::OnEnable() {
    if (AppServices* app = AppServices::Current()) {
        _world = &app->Get<PhysicsWorld>();
        _world->Add(this, _slot);
    }
}

void BoxCollider2D::OnDisable() {
    if (_world) {
        _world->RemoveBox2D(_slot);
        _world = nullptr;
    }
}

} // namespace engine
