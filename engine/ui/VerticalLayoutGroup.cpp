#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/GameObject.h"

#include <vector>

namespace engine {

void VerticalLayoutGroup::Rebuild() {
    RectTransform* self = gameObject().rectTransform();
    if (!self) {
        return;
    }
    std::vector<RectTransform*> items;
    float total = 0;
    for (Transform* c : self->children()) {
        auto* rc = dynamic_cast<RectTransform*>(c);
        if (rc && rc->gameObject().activeSelf()) {
            if (auto* nested = rc->gameObject().GetComponent<VerticalLayoutGroup>();
                nested && nested->fitHeight()) {
                nested->Rebuild();
            }
            items.push_back(rc);
            total += rc->rect().height;
        }
    }
    if (!items.empty()) {
        total += _spacing * static_cast<float>(items.size() - 1);
    }
    if (_fitHeight) {
        self->SetSizeWithCurrentAnchors(1, total + _padding.top + _padding.bottom);
    }
    if (items.empty()) {
        return;
    }

    Rect r = self->rect();
    float innerLeft = r.xMin() + _padding.left;
    float innerRight = r.xMax() - _padding.right;
    float innerTop = r.yMax() - _padding.top;
    float innerBottom = r.yMin() + _padding.bottom;
    float top = innerTop;
    if (VerticalPart(_childAlignment) == 1) {
        top = (innerTop + innerBottom) * 0.5f + total * 0.5f;
    } else if (VerticalPart(_childAlignment) == 2) {
        top = innerBottom + total;
    }

    for (RectTransform* item : items) {
        Rect cr = item->rect();
        float left = innerLeft;
        if (HorizontalPart(_childAlignment) == 1) {
            left = (innerLeft + innerRight) * 0.5f - cr.width * 0.5f;
        } else if (HorizontalPart(_childAlignment) == 2) {
            left = innerRight - cr.width;
        }
        Vector2 pivot = item->pivot();
        Vector3 p = item->localPosition();
        p.x = left + pivot.x * cr.width;
        p.y = top - (1.0f - pivot.y) * cr.height;
        item->SetLocalPosition(p);
        top -= cr.height + _spacing;
    }
}

} // namespace engine
