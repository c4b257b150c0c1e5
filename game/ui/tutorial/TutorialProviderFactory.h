#pragma once
// Makes tutorial providers from one prototype per TutorialProviderEnums value.
#include "game/framework/installer/ProviderEnums.h"
#include "game/ui/tutorial/ITutorialProvider.h"

#include <memory>

class TutorialProviderFactory {
  public:
    // A new provider; null for a value without a prototype.
    static std::unique_ptr<ITutorialProvider> Create(TutorialProviderEnums providerEnum);
};
