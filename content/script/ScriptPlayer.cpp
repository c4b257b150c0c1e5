#include "content/script/ScriptPlayer.h"

#include "content/script/BoardCells.h"
#include "engine/core/Screen.h"
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace content::script {

namespace {

// The first point that a press reaches the button at, within the part of its rectangle that
// lies on the screen: the middle of that part, then points spread over it.
std::optional<engine::Vector2> VisiblePoint(engine::Button& button, const engine::Rect& rect) {
    const engine::Vector2 screen = engine::Screen::size();
    const float x0 = std::max(rect.xMin(), 0.0f), x1 = std::min(rect.xMax(), screen.x);
    const float y0 = std::max(rect.yMin(), 0.0f), y1 = std::min(rect.yMax(), screen.y);
    if (x1 <= x0 || y1 <= y0) {
        return std::nullopt;
    }
    constexpr int Steps = 8;
    std::optional<engine::Vector2> found;
    auto probe = [&](float fx, float fy) {
        // Half a pixel inside the visible part, so that the point is on screen.
        const engine::Vector2 p{std::clamp(x0 + (x1 - x0) * fx, x0 + 0.5f, x1 - 0.5f),
                                std::clamp(y0 + (y1 - y0) * fy, y0 + 0.5f, y1 - 0.5f)};
        if (!found && engine::UISystem::Get().ButtonAt(p) == &button) {
            found = p;
        }
    };
    probe(0.5f, 0.5f);
    for (int i = 0; i <= Steps && !found; ++i) {
        for (int j = 0; j <= Steps && !found; ++j) {
            probe(static_cast<float>(i) / Steps, static_cast<float>(j) / Steps);
        }
    }
    return found;
}

// A point on screen that presses the button whose label reads `label`.
std::optional<engine::Vector2> ButtonPoint(const std::string& label) {
    engine::Scene* scene = engine::Scene::Active();
    if (!scene) {
        return std::nullopt;
    }
    for (const auto& object : scene->objects()) {
        auto* button = object->GetComponent<engine::Button>();
        if (!button || !object->activeInHierarchy() || !object->rectTransform()) {
            continue;
        }
        bool labelled = false;
        for (engine::Text* text : object->GetComponentsInChildren<engine::Text>()) {
            labelled = labelled || text->text() == label;
        }
        if (!labelled) {
            continue;
        }
        if (auto point = VisiblePoint(*button, object->rectTransform()->WorldRect())) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<engine::Vector2> ScriptPlayer::Target(const ScriptAction& action) {
    switch (action.kind) {
    case ScriptAction::Kind::Tap:
        return action.point;
    case ScriptAction::Kind::Cell:
        return CellScreenPoint(action.row, action.column);
    case ScriptAction::Kind::Button:
        return ButtonPoint(action.label);
    case ScriptAction::Kind::Wait:
        break;
    }
    return std::nullopt;
}

void ScriptPlayer::BeforeFrame(float dt) {
    if (_failed) {
        return;
    }
    engine::Touch& touch = engine::Touch::Instance();
    if (_held) {
        touch.InjectUp(0, *_held);
        _held.reset();
        return;
    }
    while (_next < _actions.size()) {
        const ScriptAction& action = _actions[_next];
        if (action.kind == ScriptAction::Kind::Wait) {
            // Within a microsecond counts as done, so float frame times add up to whole waits.
            if (_waitedMs + 1e-3 >= action.milliseconds) {
                _waitedMs = 0;
                ++_next;
                continue;
            }
            // This frame's time belongs to the wait; the next action runs in the next frame.
            _waitedMs += static_cast<double>(dt) * 1000.0;
            if (_waitedMs + 1e-3 >= action.milliseconds) {
                _waitedMs = 0;
                ++_next;
            }
            return;
        }
        std::optional<engine::Vector2> at = Target(action);
        if (!at) {
            std::string what = action.kind == ScriptAction::Kind::Cell
                                   ? "no board cell at row " + std::to_string(action.row) + ", column " +
                                         std::to_string(action.column) + " can be pressed on screen"
                                   : "no button labelled \"" + action.label + "\" can be pressed on screen";
            _error = ScriptError{action.line, std::move(what)};
            _failed = true;
            return;
        }
        touch.InjectDown(0, *at);
        _held = at;
        ++_next;
        return;
    }
}

} // namespace content::script
