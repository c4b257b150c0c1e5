/*
 * Stacks the items in two passes over the children. The first sums their heights and the gaps; the
 * second walks down from a start edge picked by the alignment and sets local positions. In
 * between, the group may resize itself to that sum, so its rectangle is read only afterwards.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// A child the column places: a UI object that is active itself.
RectTransform* Item(Transform* c) {
    auto* rc = dynamic_cast<RectTransform*>(c);
    return rc && rc->gameObject().activeSelf() ? rc : nullptr;
}
} // namespace

// Runs every frame: when nothing changed it only reads, so it writes no position and no
// size, and nothing below it is laid out again.
void VerticalLayoutGroup::Rebuild() {
    RectTransform* self = gameObject().rectTransform();
    if (!self) {
        return;
    }
    float total = 0;
    int count = 0;
    for (Transform* c : self->children()) {
        if (RectTransform* rc = Item(c)) {
            // A fitting child group settles its own height first, or the sum would take last
            // frame's value.
            if (auto* nested = rc->gameObject().GetComponent<VerticalLayoutGroup>();
                nested && nested->fitHeight()) {
                nested->Rebuild();
            }
            ++count;
            total += rc->rect().height;
        }
    }
    if (count > 0) {
        // Gaps lie only between items: heights 40 and 60 with spacing 10 total 110.
        total += _spacing * static_cast<float>(count - 1);
    }
    // Comes before the empty return, so a fitting group without items shrinks to its padding.
    if (_fitHeight) {
        self->SetSizeWithCurrentAnchors(1, total + _padding.top + _padding.bottom);
    }
    if (count == 0) {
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

    for (Transform* c : self->children()) {
        RectTransform* item = Item(c);
        if (!item) {
            continue;
        }
        Rect cr = item->rect();
        float left = innerLeft;
        if (HorizontalPart(_childAlignment) == 1) {
            left = (innerLeft + innerRight) * 0.5f - cr.width * 0.5f;
        } else if (HorizontalPart(_childAlignment) == 2) {
            left = innerRight - cr.width;
        }
        Vector2 pivot = item->pivot();
        Vector3 p = item->localPosition();
        const float x = left + pivot.x * cr.width;
        // y is the pivot's height, not the top edge: top 100, height 40 and pivot.y 0.25 give 100
        // - 0.75 * 40 = 70.
        const float y = top - (1.0f - pivot.y) * cr.height;
        if (x != p.x || y != p.y) {
            p.x = x;
            p.y = y;
            item->SetLocalPosition(p);
        }
        top -= cr.height + _spacing;
    }
}

} // namespace engine
