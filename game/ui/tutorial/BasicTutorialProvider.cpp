/*
 * Creates stateless providers and reports ready synchronously, before Initialize returns; an empty
 * callback is skipped.
 */
#include "game/ui/tutorial/BasicTutorialProvider.h"

std::unique_ptr<ITutorialProvider> BasicTutorialProvider::CreateSelf() const {
    return std::make_unique<BasicTutorialProvider>();
}

void BasicTutorialProvider::Initialize(std::function<void()> onReady) {
    if (onReady) {
        onReady();
    }
}
