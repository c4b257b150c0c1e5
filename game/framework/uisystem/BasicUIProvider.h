#pragma once
// The UI provider: the root "UISystem" with one canvas per layer (made from "UI/BaseCanvas",
// sorting orders 50, 100, 150, 200), the screen templates of every layer folder, and the
// screen instances. A screen is created by the first Show of its type that finds no hidden
// instance and is reused afterwards; instances are never destroyed. Every shown instance is
// in its type's busy list (in show order), every hidden one that was shown in its free list.
// One first-in, first-out queue serves all types: each Hide releases one entry.
// Everything runs on the main thread; a queued screen is shown inside the Hide that releases it.
#include "game/framework/uisystem/IUIProvider.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}
class UIBase;

class BasicUIProvider : public IUIProvider {
  public:
    using UIList = std::vector<UIBase*>;
    using UIDictionary = std::map<std::string, UIList, std::less<>>;

    std::unique_ptr<IUIProvider> CreateSelf() const override;
    // Builds the root, the canvases and the registry, then calls onReady. Without
    // "UI/BaseCanvas", or with two templates of one name, it stops and never calls onReady.
    void Initialize(ReadyCallback onReady) override;
    void Show(std::string_view uiType, std::shared_ptr<IBaseUIData> data) override;
    // Hides the most recently shown instance of the type, releasing one queued screen.
    void Hide(std::string_view uiType) override;
    // Shows at once when nothing is shown, else waits for the next Hide.
    void AddQueue(std::string_view uiType, std::shared_ptr<IBaseUIData> data) override;
    // Hides every shown screen of the type's layer, then shows the type.
    void Switch(std::string_view uiType, std::shared_ptr<IBaseUIData> data) override;
    // Empties the queue and hides every shown screen.
    void HideAll() override;
    void HideAll(std::string_view uiType) override;
    void HideAll(BaseUITypes baseUITypes) override;

    // Template object name to its screen component (the templates are not awoken).
    std::map<std::string, UIBase*, std::less<>> UIReferences;

    // For tests and tools: the lists as they stand.
    const UIDictionary& FreeUIBases() const { return _freeUIBases; }
    const UIDictionary& BusyUIBases() const { return _busyUIBases; }
    const std::deque<std::pair<std::string, std::shared_ptr<IBaseUIData>>>& QueueUIBases() const {
        return _queueUIBases;
    }
    engine::Transform* UIRoot() const { return _uiRoot; }
    // The layer's canvas, or null before Initialize.
    engine::Transform* Canvas(BaseUITypes layer) const;

  private:
    UIDictionary _freeUIBases;
    UIDictionary _busyUIBases;
    std::deque<std::pair<std::string, std::shared_ptr<IBaseUIData>>> _queueUIBases;
    engine::Transform* _uiRoot = nullptr;
    std::map<BaseUITypes, engine::Transform*> _uiCanvasDict;
    std::vector<BaseUITypes> _uiBases{AllBaseUITypes.begin(), AllBaseUITypes.end()};
};
