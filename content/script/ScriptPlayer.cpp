#include "content/script/ScriptPlayer.h"

#include "content/script/BoardCells.h"
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace content::script {

namespace {

// The button whose label reads `label` and that a press on its own centre reaches.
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
        const engine::Vector2 centre = object->rectTransform()->WorldRect().center();
        if (labelled && engine::UISystem::Get().ButtonAt(centre) == button) {
            return centre;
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
                                         std::to_string(action.column)
                                   : "no button labelled \"" + action.label + "\" can be pressed";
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
