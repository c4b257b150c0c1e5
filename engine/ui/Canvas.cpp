#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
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
    if (Application::Current()) {
        UISystem::Get().Unregister(this);
    }
}

void Canvas::RefreshScreen() {
    Vector2 size = Screen::size();
    if (size == _screen) {
        return;
    }
    _screen = size;
    rectTransform().SetRootRect({0, 0, size.x, size.y});
}

} // namespace engine
