/*
 * Keeps one uninitialized prototype per supported enum value and clones it on request, so each
 * caller owns a separate provider.
 */
#include "game/framework/input/InputProviderFactory.h"

#include "game/framework/input/LeanTouchInputProvider.h"

#include <map>

namespace {
const std::map<InputProviderEnums, std::unique_ptr<IInputProvider>>& Prototypes() {
    // Built on the first call and then reused; its entries are only ever read through a const
    // reference.
    static const auto table = [] {
        std::map<InputProviderEnums, std::unique_ptr<IInputProvider>> t;
        t[InputProviderEnums::LeanTouchInputProvider] = std::make_unique<LeanTouchInputProvider>();
        return t;
    }();
    return table;
}
} // namespace

std::unique_ptr<IInputProvider> InputProviderFactory::Create(InputProviderEnums value) {
    auto it = Prototypes().find(value);
    if (it == Prototypes().end()) {
        return nullptr;
    }
    return it->second->CreateSelf();
}
