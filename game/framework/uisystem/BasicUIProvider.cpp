/*
 * Moves screen instances between two maps of lists keyed by type name, one for shown and one for
 * hidden screens. Initialize must run first, because Show needs the canvases and templates it
 * collects. Show prefers a hidden instance and otherwise instantiates the template, while Hide
 * takes the last shown one and may release a queued screen through its Hidden event. Switch and
 * the HideAll forms with an argument go through Hide; HideAll without one works on the lists
 * directly.
 */
#include "game/framework/uisystem/BasicUIProvider.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/framework/uisystem/UIBase.h"

#include <algorithm>

namespace {

constexpr std::string_view BaseCanvasPath = "UI/BaseCanvas";

void Append(BasicUIProvider::UIDictionary& dict, std::string_view uiType, UIBase* ui) {
    auto it = dict.find(uiType);
    if (it == dict.end()) {
        it = dict.emplace(std::string(uiType), BasicUIProvider::UIList{}).first;
    }
    it->second.push_back(ui);
}

// Removes one occurrence of ui, and the type's entry when its list is then empty.
void Remove(BasicUIProvider::UIDictionary& dict, std::string_view uiType, UIBase* ui) {
    auto it = dict.find(uiType);
    if (it == dict.end()) {
        return;
    }
    auto& list = it->second;
    if (auto found = std::find(list.begin(), list.end(), ui); found != list.end()) {
        list.erase(found);
    }
    // Dropping the empty entry lets AddQueue take an empty _busyUIBases to mean that nothing is
    // shown.
    if (list.empty()) {
        dict.erase(it);
    }
}

} // namespace

std::unique_ptr<IUIProvider> BasicUIProvider::CreateSelf() const {
    return std::make_unique<BasicUIProvider>();
}

engine::Transform* BasicUIProvider::Canvas(BaseUITypes layer) const {
    auto it = _uiCanvasDict.find(layer);
    return it == _uiCanvasDict.end() ? nullptr : it->second;
}

void BasicUIProvider::Initialize(ReadyCallback onReady) {
    engine::GameObject* root = engine::GameObject::Create("UISystem");
    // The provider keeps raw pointers to the root and its canvases, so they must outlive the scene
    // they were made in.
    root->SetSurviveSceneChange(true);
    _uiRoot = &root->transform();

    engine::GameObject* baseCanvas = engine::Resources::HasTemplate(BaseCanvasPath)
                                         ? engine::Resources::LoadTemplate(BaseCanvasPath)
                                         : nullptr;
    if (!baseCanvas) {
        engine::Log::Warning("BaseCanvas prefab not found");
        // Never ready without it, and nothing else would say why start-up stops here.
        engine::Log::Error("UIManager waits for UI/BaseCanvas; start-up will not complete");
        return;
    }
    for (size_t i = 0; i < _uiBases.size(); ++i) {
        BaseUITypes layer = _uiBases[i];
        engine::GameObject* canvas = engine::Resources::Instantiate(*baseCanvas, _uiRoot);
        if (!canvas) {
            return;
        }
        canvas->SetName(BaseUITypesName(layer) + "Canvas");
        if (auto* c = canvas->GetComponent<engine::Canvas>()) {
            // The order of _uiBases sets the stacking: Popup, at index 1, gets 50 * 2 = 100 and
            // lies above Panel at 50.
            c->SetSortingOrder(50 * static_cast<int>(i + 1));
        }
        _uiCanvasDict[layer] = &canvas->transform();
    }
    for (BaseUITypes layer : _uiBases) {
        const std::string folder = "UI/" + BaseUITypesName(layer);
        for (engine::GameObject* templ : engine::Resources::LoadAllTemplates(folder)) {
            auto* ui = templ->GetComponent<UIBase>();
            if (!ui) {
                continue;
            }
            // All folders share one registry, so a "Shop" in "UI/Panel" and another in "UI/Popup"
            // clash. emplace keeps the first and reports false for the second.
            if (!UIReferences.emplace(templ->name(), ui).second) {
                engine::Log::Error("[UI System] Two screen templates are named " + templ->name() +
                                   ": the one in " + folder + " is refused and the UI system stops here");
                return;
            }
        }
    }
    // Called last, so that the callback can already show screens.
    if (onReady) {
        onReady();
    }
}

void BasicUIProvider::Show(std::string_view uiType, std::shared_ptr<IBaseUIData> data) {
    // The lists are brought up to date before the screen's own Show runs, so that a screen
    // shown or hidden from inside it finds them consistent.
    if (auto free = _freeUIBases.find(uiType); free != _freeUIBases.end() && !free->second.empty()) {
        UIBase* ui = free->second.front();
        free->second.erase(free->second.begin());
        if (free->second.empty()) {
            _freeUIBases.erase(free);
        }
        if (engine::Transform* canvas = Canvas(ui->BaseUIType())) {
            ui->transform().SetParent(canvas, false);
        }
        // Without this, a reused screen could keep the sibling place it had when it was last
        // shown.
        ui->transform().SetAsLastSibling();
        Append(_busyUIBases, uiType, ui);
        ui->Show(std::move(data));
        return;
    }
    auto templ = UIReferences.find(uiType);
    if (templ == UIReferences.end()) {
        engine::Log::Error("UI with type " + std::string(uiType) + " not found");
        return;
    }
    engine::GameObject* go =
        engine::Resources::Instantiate(templ->second->gameObject(), Canvas(templ->second->BaseUIType()));
    UIBase* ui = go ? go->GetComponent<UIBase>() : nullptr;
    if (!ui) {
        return;
    }
    Append(_busyUIBases, uiType, ui);
    ui->Show(std::move(data));
}

void BasicUIProvider::Hide(std::string_view uiType) {
    auto busy = _busyUIBases.find(uiType);
    if (busy == _busyUIBases.end() || busy->second.empty()) {
        engine::Log::Warning("There is not an active content!");
        return;
    }
    UIBase* ui = busy->second.back();
    const std::string type(uiType);
    if (!_queueUIBases.empty()) {
        auto next = std::move(_queueUIBases.front());
        _queueUIBases.pop_front();
        // Added before the ui->Hide() below, which raises Hidden and so shows the queued screen.
        // The layer base clears the event after raising it, so a later hide of this instance does
        // not show that screen again.
        ui->Hidden.Add([this, next] { Show(next.first, next.second); });
    }
    ui->Hide();
    // The instance becomes free only after its Hide has returned. Were it free earlier, a Show run
    // from its Hidden event could pick it, and the layer base would then deactivate the screen
    // just shown.
    Append(_freeUIBases, type, ui);
    Remove(_busyUIBases, type, ui);
}

void BasicUIProvider::AddQueue(std::string_view uiType, std::shared_ptr<IBaseUIData> data) {
    // Any shown screen makes the new one wait, whatever its type or layer: a popup on show also
    // holds back a panel.
    if (_busyUIBases.empty()) {
        Show(uiType, std::move(data));
        return;
    }
    _queueUIBases.emplace_back(std::string(uiType), std::move(data));
}

void BasicUIProvider::Switch(std::string_view uiType, std::shared_ptr<IBaseUIData> data) {
    auto templ = UIReferences.find(uiType);
    if (templ == UIReferences.end()) {
        // Nothing is hidden for a type that cannot be shown.
        engine::Log::Error("UI with type " + std::string(uiType) + " not found");
        return;
    }
    HideAll(templ->second->BaseUIType());
    Show(uiType, std::move(data));
}

void BasicUIProvider::HideAll(BaseUITypes baseUITypes) {
    // Types and counts are collected first because Hide edits the busy map, which could invalidate
    // a loop running over it.
    std::vector<std::pair<std::string, size_t>> collected;
    for (const auto& [type, list] : _busyUIBases) {
        if (!list.empty() && list.front()->BaseUIType() == baseUITypes) {
            collected.emplace_back(type, list.size());
        }
    }
    for (const auto& [type, count] : collected) {
        for (size_t i = 0; i < count; ++i) {
            Hide(type);
        }
    }
}

void BasicUIProvider::HideAll() {
    _queueUIBases.clear();
    // Taken out first: a Hidden callback may show a screen, which then stays busy.
    UIDictionary busy = std::move(_busyUIBases);
    // A moved-from map has unspecified contents, so it is emptied before callbacks can add to it.
    _busyUIBases.clear();
    for (const auto& [type, list] : busy) {
        for (UIBase* ui : list) {
            ui->Hide();
            Append(_freeUIBases, type, ui);
        }
    }
}

void BasicUIProvider::HideAll(std::string_view uiType) {
    engine::Log::Info("[UI System] Hide All by type " + std::string(uiType));
    auto busy = _busyUIBases.find(uiType);
    if (busy == _busyUIBases.end()) {
        engine::Log::Warning("UI with this type not found");
        return;
    }
    // The caller's view may point at the key inside the busy map, which goes when the last
    // instance is hidden.
    const std::string type(uiType);
    const size_t count = busy->second.size();
    for (size_t i = 0; i < count; ++i) {
        Hide(type);
    }
}
