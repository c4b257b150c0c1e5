#pragma once
// The UI of one Application: its enabled canvases, press routing and the per-frame
// refresh of canvases to the screen size. A press goes to the topmost raycast target under
// the finger (higher canvas sorting order first, then what is drawn last), and from there to
// the nearest Button on that object or above it. A click is a press and a release of the
// same finger on the same button; a target that is not clickable still hides what is under it.
// Presses come from the touch layer's finger down and up; PointerDown/PointerUp take them
// directly.
// The world (game input behind the UI) sees every press except those the UI takes alone:
// a press whose topmost target belongs to a button, and every press while a
// WorldInputBlocker is up. Any other target only hides what lies under it from the UI.
#include "engine/math/Vector2.h"

#include <map>
#include <vector>

namespace engine {

class AppServices;
class Button;
class Canvas;
struct Finger;
class Graphic;

class UISystem {
  public:
    UISystem() = default;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;
    ~UISystem();

    // The current application's UI system; throws std::logic_error without one.
    static UISystem& Get();
    // The application's UI system; on first use installs its frame hook and listens to the
    // application's touch layer.
    static UISystem& Of(AppServices& app);

    void PointerDown(Vector2 screenPoint, int finger = 0);
    void PointerUp(Vector2 screenPoint, int finger = 0);
    // Lets go of the button the finger holds without a click (a drag that scrolls instead).
    void CancelPress(int finger);

    // The topmost raycast target at a screen point, or null.
    Graphic* Raycast(Vector2 screenPoint) const;
    // The button a press at this point would go to, or null.
    Button* ButtonAt(Vector2 screenPoint) const;
    // Whether a press at this point is the UI's alone and must not reach the world.
    bool TakesPress(Vector2 screenPoint) const;

    // Blockers that keep every press from the world while they are registered
    // (WorldInputBlocker registers itself while enabled on an active object).
    void AddWorldBlocker(const void* owner);
    void RemoveWorldBlocker(const void* owner);
    bool WorldBlocked() const { return !_worldBlockers.empty(); }

    // Enabled canvases in draw order (lowest sorting order first).
    std::vector<Canvas*> SortedCanvases() const;
    // The enabled graphics of a canvas in draw order; nested canvases are left to themselves.
    static void CollectGraphics(const Canvas& canvas, std::vector<Graphic*>& out);

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Brings every canvas to the current screen size when that changed.
    void RefreshScreen();

  private:
    void OnFingerDown(Finger* finger);
    void OnFingerUp(Finger* finger);

    AppServices* _app = nullptr;
    int _hook = 0;
    std::vector<Canvas*> _canvases;
    // The screen size the canvases were last brought to.
    Vector2 _screen{-1, -1};
    std::map<int, Button*> _pressed;
    std::vector<const void*> _worldBlockers;
};

} // namespace engine
