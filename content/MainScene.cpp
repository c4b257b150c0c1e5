#include "content/MainScene.h"

#include "content/Templates.h"
#include "content/store/ProductIcons.h"
#include "content/ui/UITemplates.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/GameInstallerConfig.h"
#include "game/ui/floatingtext/FloatingTextBlocker.h"

namespace content {

void BuildMainScene() {
    // Before the pools and the UI system start: they copy these templates.
    RegisterTemplates();
    ui::RegisterUITemplates();
    // Presses reach the board through the main camera's rays.
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    RegisterProductIcons();

    // Created before every game controller: they reach the managers through it.
    // A missing or damaged configuration is logged by Resources; start-up then runs with
    // no managers listed.
    GameInstallerConfig config;
    if (auto* loaded = engine::Resources::Load<GameInstallerConfig>("GameInstallerConfig")) {
        config = *loaded;
    }
    engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
    FloatingTextBlocker::PlaceUnderBlockerCanvas().Forget();
}

} // namespace content
