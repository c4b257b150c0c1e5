#pragma once
// Optional contract of a pooled object's component (a Component that also derives from
// this). The pool calls OnSpawned each time it hands the object out and OnRecycled each
// time it takes it back; it never touches PoolId.
#include <string>

class IPoolObject {
  public:
    virtual ~IPoolObject() = default;
    virtual std::string PoolId() const = 0;
    virtual void SetPoolId(std::string poolId) = 0;
    virtual void OnSpawned() = 0;
    virtual void OnRecycled() = 0;
};
