#pragma once
// The pool provider contract. Objects are identified by their GameObject; the manager
// turns them into the component type its caller asks for.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/framework/installer/IManager.h"
#include "game/framework/pool/PoolTags.h"

#include <memory>
#include <string>

namespace engine {
class Component;
class GameObject;
class Transform;
} // namespace engine

class IPoolProvider {
  public:
    virtual ~IPoolProvider() = default;
    virtual std::unique_ptr<IPoolProvider> CreateSelf() const = 0;
    virtual void Initialize(ReadyCallback onReady) = 0;
    // The object handed out, active and placed; null when the pool is unknown.
    virtual engine::GameObject* Instantiate(const std::string& poolId, engine::Vector3 position,
                                            engine::Quaternion rotation, engine::Transform* parent) = 0;
    // Hands back the object of component; ignored unless it is in use under poolId.
    virtual void Destroy(const std::string& poolId, engine::Component* component) = 0;
    virtual void DestroyAll() = 0;
    virtual void DestroyAll(PoolTags tag) = 0;
};
