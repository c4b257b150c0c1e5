/*
 * Feeds made-up SDL events through SDL's own queue and checks what the engine's input classes
 * report after a frame. The helpers push events, Step lets the application take them in, and the
 * touch callbacks append to a list that the tests compare in order. Positions are checked against
 * the fixture's 540 by 960 window, with the origin moved from SDL's top left to the bottom left.
 */
#include "SdlFixture.h"

#include "engine/input/Keyboard.h"
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <SDL.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Keeps copies of the finger's values at the moment of the callback, so later changes to the
// finger don't alter what was recorded.
struct Seen {
    std::string what;
    int index;
    FingerSource source;
    Vector2 position;
};

class SdlInput : public testing_support::SdlFixture {
  protected:
    SdlInput() {
        Touch& touch = Touch::Instance();
        touch.OnFingerDown.Add([this](Finger* f) { Record("down", f); });
        touch.OnFingerUp.Add([this](Finger* f) { Record("up", f); });
        touch.OnFingerTap.Add([this](Finger* f) { Record("tap", f); });
    }
    void Record(const char* what, Finger* f) {
        seen.push_back({what, f->Index, f->Source, f->ScreenPosition});
    }

    // Takes window pixels measured from the top left, as SDL reports them. The assertion can only
    // leave this helper, not the calling test.
    static void PushButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL gives mouse events it makes from touches a special id, SDL_TOUCH_MOUSEID; zero keeps
        // this one an ordinary mouse.
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Unlike the mouse helper, this takes x and y as fractions of the window from 0 to 1, as SDL
    // does for touches.
    static void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    std::vector<Seen> seen;
};

void ExpectSeen(const Seen& s, const char* what, int index, FingerSource source, Vector2 at) {
    EXPECT_EQ(s.what, what);
    EXPECT_EQ(s.index, index);
    EXPECT_EQ(s.source, source);
    EXPECT_NEAR(s.position.x, at.x, 1e-3f);
    EXPECT_NEAR(s.position.y, at.y, 1e-3f);
}

} // namespace

TEST_F(SdlInput, MouseButtonBecomesAFingerWithTheBottomLeftOrigin) {
    PushButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    Step();
    ASSERT_EQ(seen.size(), 1u);
    // The height is turned over: 960 - 200 = 760, while x stays 100.
    ExpectSeen(seen[0], "down", Touch::MouseFingerIndex, FingerSource::Mouse, {100, 760});

    PushButton(SDL_MOUSEBUTTONUP, 102, 201);
    Step();
    ASSERT_EQ(seen.size(), 3u);
    // The tap is reported before the up, both at the release position, where y is 960 - 201 = 759.
    ExpectSeen(seen[1], "tap", Touch::MouseFingerIndex, FingerSource::Mouse, {102, 759});
    ExpectSeen(seen[2], "up", Touch::MouseFingerIndex, FingerSource::Mouse, {102, 759});
}

TEST_F(SdlInput, TouchEventsBecomeFingersInScreenPixels) {
    PushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.75f);
    PushFinger(SDL_FINGERDOWN, 78, 0.5f, 0.5f);
    Step();
    ASSERT_EQ(seen.size(), 2u);
    // x is 0.25 * 540 = 135 and y is 960 - 0.75 * 960 = 240. The index is 0, not SDL's finger id
    // 77; the second finger gets 1.
    ExpectSeen(seen[0], "down", 0, FingerSource::Touch, {135, 240});
    ExpectSeen(seen[1], "down", 1, FingerSource::Touch, {270, 480});
    PushFinger(SDL_FINGERUP, 77, 0.25f, 0.75f);
    Step();
    ASSERT_EQ(seen.size(), 4u);
    ExpectSeen(seen[3], "up", 0, FingerSource::Touch, {135, 240});
}

TEST_F(SdlInput, WheelKeysAndWindowClose) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&wheel);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_n;
    SDL_PushEvent(&key);
    Step();
    EXPECT_EQ(Touch::Instance().WheelDelta(), 2.0f);
    EXPECT_TRUE(Keyboard::Instance().GetKeyDown(Key::N));
    EXPECT_FALSE(app->QuitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Step();
    EXPECT_TRUE(app->QuitRequested());
}

TEST_F(SdlInput, MouseClickReachesTheButtonUnderIt) {
    auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    GameObject* go = GameObject::CreateUI("Button", &canvas->transform());
    // That spans x 170 to 370 and y 440 to 520, so the click at (20, 20) misses and the one at
    // (300, 500) hits.
    go->rectTransform()->SetSizeDelta({200, 80}); // centred on the screen
    go->AddComponent<Image>();
    int clicks = 0;
    go->AddComponent<Button>()->onClick.Add([&clicks] { ++clicks; });

    PushButton(SDL_MOUSEBUTTONDOWN, 20, 20);
    PushButton(SDL_MOUSEBUTTONUP, 20, 20);
    Step();
    EXPECT_EQ(clicks, 0);
    // Here the press and release fall in separate frames, so the button has to remember the press
    // between them.
    PushButton(SDL_MOUSEBUTTONDOWN, 300, 500);
    Step();
    PushButton(SDL_MOUSEBUTTONUP, 300, 500);
    Step();
    EXPECT_EQ(clicks, 1);
}
