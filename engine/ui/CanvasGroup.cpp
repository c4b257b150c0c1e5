/*
 * Answers what the groups above a transform add up to by walking from it to the root on each call.
 * Nothing is cached here; a shared change counter lets callers such as Button skip repeated walks.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Calls f on every enabled group from t up to the root; stops when f returns false.
template <typename F> void ForEachGroup(const Transform& t, F f) {
    for (const Transform* p = &t; p; p = p->parent()) {
        for (const auto& c : p->gameObject().components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (g && g->isActiveAndEnabled() && !f(*g)) {
                return;
            }
        }
    }
}
} // namespace

void CanvasGroup::SetInteractable(bool value) {
    // Setting the same value again leaves the counter alone, so buttons need not refresh.
    if (_interactable != value) {
        _interactable = value;
        ++s_interactableChanges;
    }
}

float CanvasGroup::AlphaAt(const Transform& t) {
    float a = 1.0f;
    ForEachGroup(t, [&a](const CanvasGroup& g) {
        a *= g.GetAlpha();
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const Transform& t) {
    bool ok = true;
    // The assignment's value is also the result, so the first group that is not interactable ends
    // the walk with ok false.
    ForEachGroup(t, [&ok](const CanvasGroup& g) { return ok = g.interactable(); });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform& t) {
    bool ok = true;
    ForEachGroup(t, [&ok](const CanvasGroup& g) { return ok = g.blocksRaycasts(); });
    return ok;
}

} // namespace engine
