/*
 * Keeps a root rectangle fitted to the screen and registers the canvas with the UISystem while it
 * is enabled. RefreshScreen does the fitting and returns early when neither size nor scale has
 * changed.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"

#include <stdexcept>

namespace engine {

RectTransform& Canvas::rectTransform() const {
    return *gameObject().rectTransform();
}

void Canvas::Awake() {
    RectTransform* rt = gameObject().rectTransform();
    if (!rt) {
        throw std::logic_error("Canvas on '" + gameObject().name() +
                               "' needs a RectTransform: create the object with GameObject::CreateUI");
    }
    rt->SetAnchors({0, 0}, {1, 1});
    // RefreshScreen depends on this centred pivot, as scaling happens about it.
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    RefreshScreen();
}

void Canvas::OnEnable() {
    RefreshScreen();
    UISystem::Get().Register(this);
}

void Canvas::OnDisable() {
    // During shutdown the services may already be gone, and then there is nothing to unregister
    // from.
    if (AppServices::Current()) {
        UISystem::Get().Unregister(this);
    }
}

void Canvas::RefreshScreen() {
    Vector2 size = Screen::size();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    float scale = scaler && scaler->isActiveAndEnabled() ? scaler->ScaleFactor(size) : 1.0f;
    if (size == _screen && scale == _scale) {
        return;
    }
    _screen = size;
    _scale = scale;
    RectTransform& rt = rectTransform();
    // The rectangle in canvas units is centred on the screen's centre, where the pivot sits,
    // so that after scaling it covers the screen exactly.
    Vector2 units = size / scale;
    rt.SetLocalScale({scale, scale, 1.0f});
    // A 1920 by 1080 screen at scale 2 gives 960 by 540 units placed at (480, 270); doubling about
    // the centre (960, 540) covers 0 to 1920 and 0 to 1080.
    rt.SetRootRect({(size.x - units.x) * 0.5f, (size.y - units.y) * 0.5f, units.x, units.y});
}

} // namespace engine
