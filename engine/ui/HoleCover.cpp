/*
 * Splits the canvas into a hole and the cover around it, and narrows the inherited hit area to the
 * cover, so presses in the hole reach what lies beneath.
 */
#include "engine/ui/HoleCover.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Rect HoleCover::CoverRect() const {
    if (Canvas* c = canvas()) {
        return c->rectTransform().WorldRect();
    }
    Vector2 size = Screen::size();
    return {0, 0, size.x, size.y};
}

Rect HoleCover::HoleRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->WorldRect() : Rect{};
}

bool HoleCover::InHole(Vector2 p) const {
    Rect hole = HoleRect();
    // An empty hole contains nothing, and the divisions below need both sizes above zero.
    if (hole.width <= 0.0f || hole.height <= 0.0f || !hole.Contains(p)) {
        return false;
    }
    if (_shape == HoleShape::Rectangle) {
        return true;
    }
    // Distances are scaled so the ellipse becomes a unit circle. In a 200x100 hole, a point 50
    // right and 25 up gives 0.25 + 0.25, inside; a corner gives 1 + 1, outside.
    Vector2 c = hole.center();
    float dx = (p.x - c.x) / (hole.width * 0.5f);
    float dy = (p.y - c.y) / (hole.height * 0.5f);
    return dx * dx + dy * dy <= 1.0f;
}

bool HoleCover::HitArea(Vector2 p) const {
    return CoverRect().Contains(p) && !InHole(p);
}

} // namespace engine
