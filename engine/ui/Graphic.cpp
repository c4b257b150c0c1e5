/*
 * Works out how a graphic appears and whether it stops a press, from its own fields and from what
 * stands above it in the hierarchy. No result is stored here, so a changed parent or group shows
 * in the next call.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Color Graphic::DisplayColor() const {
    Color c = _color * _tint;
    c.a *= CanvasGroup::AlphaAt(transform());
    return c;
}

bool Graphic::raycastTarget() const {
    if (_raycastTarget == Target::Auto) {
        return gameObject().GetComponentInParent<Button>() != nullptr;
    }
    return _raycastTarget == Target::Yes;
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    // Subclasses replace only HitArea, so the enabled, target and group tests hold for every
    // shape.
    if (!isActiveAndEnabled() || !raycastTarget() || !HitArea(screenPoint)) {
        return false;
    }
    return CanvasGroup::BlocksRaycastsAt(transform());
}

bool Graphic::HitArea(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt) {
        return false;
    }
    Rect r = rt->WorldRect();
    // An empty rectangle takes no press, however Contains treats its edges.
    return r.width > 0.0f && r.height > 0.0f && r.Contains(screenPoint);
}

RectTransform* Graphic::rectTransform() const {
    return gameObject().rectTransform();
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

} // namespace engine
