/*
 * Carries finger presses to buttons and keeps the enrolled canvases fitted to the screen. A finger
 * down looks for the topmost graphic under it and presses the button that graphic belongs to;
 * _pressed remembers that button by finger index until the finger lifts or the press is cancelled.
 * Canvases are searched in the reverse of their sorted order. The system must be obtained through
 * Of or Get, since Of connects it to the frame and to touch.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/AppServices.h"
#include "engine/core/Screen.h"
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
// Lists an object's graphics before its children's, and children in order. Raycast reads the list
// backwards, so children win over their parent and later siblings over earlier ones.
void Collect(const Transform& t, std::vector<Graphic*>& out, bool root) {
    const GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) {
        return;
    }
    for (const auto& c : go.components()) {
        // An enabled canvas further down ends the walk, leaving its branch to be collected from
        // that canvas; root exempts the one the walk began at. This needs its own loop before any
        // graphic is added, as the canvas may come after a graphic among the components. A
        // disabled canvas does not stop the walk.
        if (!root && dynamic_cast<const Canvas*>(c.get()) && c->isActiveAndEnabled()) {
            return;
        }
    }
    for (const auto& c : go.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) {
            out.push_back(g);
        }
    }
    for (const Transform* child : t.children()) {
        Collect(*child, out, false);
    }
}
} // namespace

UISystem::~UISystem() {
    // _app is null if Of never connected this system, and then there is no hook to remove.
    if (_app) {
        _app->RemoveHook(_hook);
    }
}

UISystem& UISystem::Get() {
    AppServices* app = AppServices::Current();
    if (!app) {
        throw std::logic_error("The UI system needs a running Application");
    }
    return Of(*app);
}

UISystem& UISystem::Of(AppServices& app) {
    // The touch layer is made first so that it is destroyed after us.
    Touch& touch = app.Get<Touch>();
    UISystem& ui = app.Get<UISystem>();
    // _app doubles as the mark that the connections are made. Without it each call would add the
    // handlers again, and one finger would press a button several times.
    if (!ui._app) {
        ui._app = &app;
        ui._hook = app.AddHook(FramePhase::Input, [&ui] { ui.RefreshScreen(); });
        touch.OnFingerDown.Add(Delegate<void(Finger*)>::Bind<&UISystem::OnFingerDown>(&ui));
        touch.OnFingerUp.Add(Delegate<void(Finger*)>::Bind<&UISystem::OnFingerUp>(&ui));
    }
    return ui;
}

void UISystem::Register(Canvas* canvas) {
    // A canvas listed twice would be laid out and searched twice.
    if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end()) {
        _canvases.push_back(canvas);
    }
}

void UISystem::Unregister(Canvas* canvas) {
    std::erase(_canvases, canvas);
}

void UISystem::RefreshScreen() {
    // A canvas lays itself out when it is enabled and when its scaler changes, so from one
    // frame to the next only a new screen size can move it.
    const Vector2 size = Screen::size();
    if (size == _screen) {
        return;
    }
    _screen = size;
    // The loop runs over the live list, so a canvas must not register or unregister any canvas
    // while it refreshes.
    for (Canvas* c : _canvases) {
        c->RefreshScreen();
    }
}

std::vector<Canvas*> UISystem::SortedCanvases() const {
    std::vector<Canvas*> sorted = _canvases;
    // A copy is sorted, so _canvases keeps its registration order, and the stable sort uses that
    // order for ties. With A at 0, then B and C both at 5, Raycast searches C, B, A.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return sorted;
}

void UISystem::CollectGraphics(const Canvas& canvas, std::vector<Graphic*>& out) {
    Collect(canvas.transform(), out, true);
}

Graphic* UISystem::Raycast(Vector2 screenPoint) const {
    std::vector<Canvas*> canvases = SortedCanvases();
    std::vector<Graphic*> graphics;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        graphics.clear();
        CollectGraphics(**it, graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            // The first hit ends the search even when no button is above it, so such a graphic
            // shields the buttons under it.
            if ((*g)->HitTest(screenPoint)) {
                return *g;
            }
        }
    }
    return nullptr;
}

Button* UISystem::ButtonAt(Vector2 screenPoint) const {
    Graphic* hit = Raycast(screenPoint);
    return hit ? hit->gameObject().GetComponentInParent<Button>() : nullptr;
}

bool UISystem::TakesPress(Vector2 screenPoint) const {
    // A graphic that stops the press but belongs to no button does not count here.
    return WorldBlocked() || ButtonAt(screenPoint) != nullptr;
}

void UISystem::AddWorldBlocker(const void* owner) {
    // Owners are compared by address and never read. Adding one twice counts once, so a single
    // removal clears it.
    if (std::find(_worldBlockers.begin(), _worldBlockers.end(), owner) == _worldBlockers.end()) {
        _worldBlockers.push_back(owner);
    }
}

void UISystem::RemoveWorldBlocker(const void* owner) {
    std::erase(_worldBlockers, owner);
}

void UISystem::OnFingerDown(Finger* finger) {
    PointerDown(finger->ScreenPosition, finger->Index);
}

void UISystem::OnFingerUp(Finger* finger) {
    PointerUp(finger->ScreenPosition, finger->Index);
}

void UISystem::PointerDown(Vector2 screenPoint, int finger) {
    Button* b = ButtonAt(screenPoint);
    // A finger can go down again with no up between. Its old button is let go without a click, or
    // it would stay pressed with nothing left to release it.
    if (auto old = _pressed.find(finger); old != _pressed.end()) {
        old->second->Release(false);
        _pressed.erase(old);
    }
    if (b) {
        b->Press();
        _pressed[finger] = b;
    }
}

void UISystem::CancelPress(int finger) {
    auto it = _pressed.find(finger);
    if (it == _pressed.end()) {
        return;
    }
    Button* pressed = it->second;
    // The entry goes before Release runs, so code set off by the release finds this finger free,
    // and the iterator is not used after the map may have changed.
    _pressed.erase(it);
    pressed->Release(false);
}

void UISystem::PointerUp(Vector2 screenPoint, int finger) {
    auto it = _pressed.find(finger);
    if (it == _pressed.end()) {
        return;
    }
    Button* pressed = it->second;
    _pressed.erase(it);
    // Only the point of lifting matters: a finger that slides off the button and back still
    // clicks, while one lifted elsewhere just releases it.
    pressed->Release(ButtonAt(screenPoint) == pressed);
}

} // namespace engine
