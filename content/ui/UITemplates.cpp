#include "content/ui/UITemplates.h"

#include "content/ui/UIStyle.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace content::ui {

void RegisterUITemplates() {
    RegisterBaseCanvasTemplate();
    RegisterTutorialBlockerTemplate();
    RegisterScreenTemplates();
    RegisterFloatingTextTemplates();
}

void RegisterBaseCanvasTemplate() {
    engine::Resources::RegisterTemplate(
        "UI/BaseCanvas",
        [](engine::GameObject& root) {
            root.AddComponent<engine::Canvas>();
            auto* scaler = root.AddComponent<engine::CanvasScaler>();
            scaler->SetReferenceResolution(ReferenceResolution);
            // Every screen fits whole on any window shape; a wider or taller window gives
            // the corner widgets more room.
            scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
            // Clear: it only takes presses, and only when a screen switches it on.
            engine::GameObject* blocker = Stretched("InputBlocker", root.transform());
            blocker->AddComponent<engine::Image>()->SetColor(engine::Color::clear());
            blocker->AddComponent<engine::Button>();
            blocker->SetActive(false);
        },
        true);
}

} // namespace content::ui
