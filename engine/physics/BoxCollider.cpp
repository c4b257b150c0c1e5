#include "engine/physics/BoxCollider.h"

#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void BoxCollider::OnEnable() {
    if (Application* app = Application::Current()) {
        _world = &app->Get<PhysicsWorld>();
        _world->Add(this);
    }
}

void BoxCollider::OnDisable() {
    if (_world) {
        _world->Remove(this);
        _world = nullptr;
    }
}

} // namespace engine
