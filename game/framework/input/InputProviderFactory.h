#pragma once
// Makes input providers; the input manager always asks for LeanTouchInputProvider.
#include "game/framework/input/IInputProvider.h"
#include "game/framework/installer/ProviderEnums.h"

#include <memory>

class InputProviderFactory {
  public:
    // A new provider from the value's prototype; null for a value without one.
    static std::unique_ptr<IInputProvider> Create(InputProviderEnums value);
};
