/*
 * Turns a floating-text event into a running message: the kind picks a pool id, the pool supplies
 * an object under this transform, and the object animates itself and goes back on its own. The map
 * is filled in Awake from the template's list and read at each event; the subscription lasts from
 * OnEnable to OnDisable. PlaceUnderBlockerCanvas creates the blocker once the UI manager can
 * supply its canvas.
 */
#include "game/ui/floatingtext/FloatingTextBlocker.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/WaitForManager.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/uisystem/BasicUIProvider.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/ui/floatingtext/FloatingText.h"

namespace {
using Handler = engine::Delegate<void(const Events::OnFloatingTextAnimationStart&)>;
} // namespace

void FloatingTextBlocker::Awake() {
    for (const FloatingTextTypeByPoolId& pair : floatingTextTypeByPoolIds) {
        // try_emplace leaves an existing key alone, so with two pairs for FromAbove the earlier
        // pool id stays.
        floatingTextTypeToPoolId.try_emplace(pair.floatingTextType, pair.poolId);
    }
}

void FloatingTextBlocker::OnEnable() {
    GameInstaller::Instance()
        ->SystemLocator()
        .EventManager()
        ->Subscribe<Events::OnFloatingTextAnimationStart>(
            Handler::Bind<&FloatingTextBlocker::StartAnimation>(this));
}

void FloatingTextBlocker::OnDisable() {
    GameInstaller::Instance()
        ->SystemLocator()
        .EventManager()
        ->Unsubscribe<Events::OnFloatingTextAnimationStart>(
            Handler::Bind<&FloatingTextBlocker::StartAnimation>(this));
}

void FloatingTextBlocker::StartAnimation(const Events::OnFloatingTextAnimationStart& _event) {
    auto found = floatingTextTypeToPoolId.find(_event.floatingTextType);
    const std::string poolId =
        found != floatingTextTypeToPoolId.end() ? found->second : "FloatingTextBlocker";
    FloatingText* message =
        GameInstaller::Instance()->SystemLocator().PoolManager()->Instantiate<FloatingText>(
            poolId, {0, 0, 0}, engine::Quaternion(0, 0, 0, 0), &transform());
    // Without an object from the pool the event is dropped, with no log entry here.
    if (!message) {
        return;
    }
    // The pool keeps world scale when it parents; a message is laid out at the canvas's own.
    message->transform().SetLocalScale({1, 1, 1});
    if (message->text) {
        message->text->SetText(_event.text);
    }
    // Comes after the scale is set, because a kind may replace it: HideOutFloatingText goes on to
    // its own startScale.
    message->StartAnimation();
}

engine::Task<FloatingTextBlocker*> FloatingTextBlocker::PlaceUnderBlockerCanvas() {
    co_await WaitForManager(ManagerEnums::UIManager, "FloatingTextBlocker");
    auto* provider =
        dynamic_cast<BasicUIProvider*>(GameInstaller::Instance()->SystemLocator().UIManager()->UIProvider());
    // A provider of another type makes the cast give null, which ends in the same logged error as
    // a lacking canvas.
    engine::Transform* canvas = provider ? provider->Canvas(BaseUITypes::Blocker) : nullptr;
    if (!canvas) {
        engine::Log::Error("FloatingTextBlocker: the UI system has no blocker canvas to place it under");
        co_return nullptr;
    }
    if (!engine::Resources::HasTemplate(UITypes::FloatingTextBlockerPath)) {
        engine::Log::Error("FloatingTextBlocker: no template at " +
                           std::string(UITypes::FloatingTextBlockerPath));
        co_return nullptr;
    }
    engine::GameObject* placed = engine::Resources::Instantiate(UITypes::FloatingTextBlockerPath, canvas);
    co_return placed ? placed->GetComponent<FloatingTextBlocker>() : nullptr;
}
