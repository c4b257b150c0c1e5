#pragma once
// The manager of pooled scene objects (ManagerEnums::PoolManager). Ready once its provider
// has made every pool's initial copies. A call before Initialize logs a warning and does
// nothing (Instantiate gives null).
//   auto* money = pool->Instantiate<MoneyController>("Money", position);
//   pool->Destroy("Money", money);
// Instantiate hands out the object even when it lacks a component of type T (the result
// is then null); T is the template's component type or one it derives from.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "game/framework/installer/IManager.h"
#include "game/framework/pool/IPoolProvider.h"

#include <memory>
#include <string>

class PoolManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _poolProvider != nullptr; }

    // Placed at the world position and rotation under parent (the pool parent when null).
    template <typename T>
    T* Instantiate(const std::string& poolId, engine::Vector3 position = {}, engine::Quaternion rotation = {},
                   engine::Transform* parent = nullptr) {
        IPoolProvider* provider = Provider("Instantiate");
        engine::GameObject* item =
            provider ? provider->Instantiate(poolId, position, rotation, parent) : nullptr;
        return item ? item->GetComponent<T>() : nullptr;
    }
    void Destroy(const std::string& poolId, engine::Component* component) {
        if (IPoolProvider* provider = Provider("Destroy")) {
            provider->Destroy(poolId, component);
        }
    }
    void DestroyAll() {
        if (IPoolProvider* provider = Provider("DestroyAll")) {
            provider->DestroyAll();
        }
    }
    void DestroyAll(PoolTags tag) {
        if (IPoolProvider* provider = Provider("DestroyAll")) {
            provider->DestroyAll(tag);
        }
    }

    IPoolProvider* PoolProvider() const { return _poolProvider.get(); }

  private:
    // Null, with the warning for call, before Initialize.
    IPoolProvider* Provider(const char* call) const;

    std::unique_ptr<IPoolProvider> _poolProvider;
};
