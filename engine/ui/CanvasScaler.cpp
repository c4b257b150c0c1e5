/*
 * Turns a screen size into a scale, and has the canvas on the same object lay itself out again
 * whenever a setting behind that scale changes. The setters store the new value before they call
 * Refresh, so anything the canvas reads back during its layout is already current.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 size) {
    _reference = size;
    Refresh();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = Mathf::Clamp01(match);
    Refresh();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    _mode = mode;
    Refresh();
}

float CanvasScaler::ScaleFactor(Vector2 screen) const {
    if (screen.x <= 0.0f || screen.y <= 0.0f || _reference.x <= 0.0f || _reference.y <= 0.0f) {
        return 1.0f;
    }
    if (_mode == ScreenMatchMode::Expand) {
        return std::min(screen.x / _reference.x, screen.y / _reference.y);
    }
    // Blending logarithms makes doubling one side and halving the other cancel out at match 0.5.
    // For a 1080x1920 reference and a 2160x1920 screen the logs are 1 and 0, so match 0.5 gives
    // 2^0.5, about 1.41, where a plain average would give 1.5.
    float logWidth = std::log2(screen.x / _reference.x);
    float logHeight = std::log2(screen.y / _reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

void CanvasScaler::Refresh() {
    // A canvas not yet awoken lays itself out when it is.
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) {
        canvas->RefreshScreen();
    }
}

} // namespace engine
