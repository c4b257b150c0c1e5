#pragma once
// Hands out one content item. BaseGiver is the base of the giver configuration assets.
#include "engine/core/Delegate.h"

struct ProductBlock;

class IGiver {
  public:
    virtual ~IGiver() = default;
    virtual void Give(const ProductBlock& productBlock, engine::Delegate<void()> onComplete,
                      engine::Delegate<void()> onFail) = 0;
};

class BaseGiver : public IGiver {};
