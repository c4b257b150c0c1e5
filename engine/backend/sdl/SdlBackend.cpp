/*
 * Runs one SDL window for an Application: the constructor starts video, opens the window and makes
 * the renderer, and a failure on the way leaves error() set and no renderer, which is what ok()
 * tests. Attach hooks the backend into two phases of a frame: Input empties SDL's event queue into
 * Touch and Keyboard, Render draws, takes a requested screenshot and presents. Both work on the
 * state in Impl, whose canvas painter exists exactly when the renderer does. NextFrameDelta stands
 * apart from the hooks and measures and paces frames on the caller's clock.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/backend/sdl/PngWriter.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlCanvasPainter.h"
#include "engine/backend/sdl/SdlFramePicture.h"
#include "engine/backend/sdl/SdlMeshPainter.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touch.h"
#include "engine/time/Clock.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string_view>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// About 16.67 ms, the frame length kept when vsync does not do the pacing.
constexpr double kPacedFrameMs = 1000.0 / 60.0;
// Frames this short in a row mean that vsync is reported but does not block (an offscreen
// or minimised window): no display refreshes faster than this.
constexpr double kVsyncMinFrameMs = 4.0;
// One longer frame in between sets the count back to 0.
constexpr int kShortFramesToPace = 3;

// Letters and digits are mapped by their distance from the first one, so Key must hold A to Z and
// Alpha0 to Alpha9 in unbroken runs: SDLK_c is SDLK_a + 2 and becomes Key::A + 2. A key without a
// counterpart gives nullopt and Handle drops it.
std::optional<Key> MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    }
    if (k >= SDLK_0 && k <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    }
    switch (k) {
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
        return Key::Return;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_UP:
        return Key::UpArrow;
    case SDLK_DOWN:
        return Key::DownArrow;
    case SDLK_LEFT:
        return Key::LeftArrow;
    case SDLK_RIGHT:
        return Key::RightArrow;
    default:
        return std::nullopt;
    }
}

// Gives the lower-case ending without its dot, or nothing when the last dot belongs to a folder:
// "out/Frame.PNG" gives "png", "shots.v2/frame" gives "".
std::string Extension(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    std::string ext = path.substr(dot + 1);
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

} // namespace

// Holds the window and renderer as raw pointers that it does not free; ~SdlBackend releases them
// in the order SDL needs.
struct SdlBackend::Impl {
    Clock& clock;
    SdlOptions options;
    std::string error;
    // Stays true when a later step of the constructor fails, so that the destructor still quits
    // the subsystems it started.
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // What the renderer reports, not what was asked for. NextFrameDelta clears it for good once
    // presenting turns out not to block.
    bool vsyncActive = false;
    int shortFrames = 0;
    std::unique_ptr<SdlCanvasPainter> canvas;
    SdlMeshPainter meshes;
    SdlFramePicture picture;
    std::unique_ptr<SdlAudioDevice> audio;
    Application* app = nullptr;
    std::optional<double> lastFrameMs;
    std::string pendingScreenshot;
    bool screenshotWritten = false;
    // SDL touch finger ids to the small indices the touch layer sees.
    std::map<SDL_FingerID, int> touchIndex;
    // Tells a drag from a hover when the mouse moves.
    bool mouseHeld = false;

    Impl(Clock& c, SdlOptions o) : clock(c), options(std::move(o)) {}

    // Gives 0 x 0 without a renderer; ScreenSize then falls back to the size in the options, and
    // ReadPixels fails.
    Vector2 OutputSize() const {
        int w = 0, h = 0;
        if (renderer) {
            SDL_GetRendererOutputSize(renderer, &w, &h);
        }
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    // Window coordinates (top-left origin, window units) to screen pixels (bottom-left).
    Vector2 FromWindow(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        Vector2 out = OutputSize();
        // Pixels per window unit: a 540 x 960 window with a 1080 x 1920 output has 2 on both axes,
        // so a click at (100, 200) becomes (200, 1920 - 400) = (200, 1520).
        float sx = ww > 0 ? out.x / static_cast<float>(ww) : 1.0f;
        float sy = wh > 0 ? out.y / static_cast<float>(wh) : 1.0f;
        return {static_cast<float>(x) * sx, out.y - static_cast<float>(y) * sy};
    }

    // SDL gives finger positions as fractions of the window from its top-left corner: (0.25, 0.25)
    // on a 1080 x 1920 output becomes (270, 1440).
    Vector2 FromTouch(float nx, float ny) const {
        Vector2 out = OutputSize();
        return {nx * out.x, (1.0f - ny) * out.y};
    }

    // A known finger keeps its index until it lifts; with create, a new one gets the smallest
    // index not in use. With 0 and 1 down, lifting 0 lets the next finger take 0 while the other
    // stays 1.
    int TouchIndexFor(SDL_FingerID id, bool create) {
        if (auto it = touchIndex.find(id); it != touchIndex.end()) {
            return it->second;
        }
        if (!create) {
            // Negative, so that the motion and release cases, which test for i >= 0, ignore a
            // finger whose press was not seen.
            return -1000;
        }
        int index = 0;
        while (std::any_of(touchIndex.begin(), touchIndex.end(),
                           [index](auto& p) { return p.second == index; })) {
            ++index;
        }
        touchIndex[id] = index;
        return index;
    }

    // Needs app to be set; PollEvents checks that before it takes an event from the queue.
    void Handle(const SDL_Event& e) {
        Touch& touch = app->Get<Touch>();
        switch (e.type) {
        case SDL_QUIT:
            app->Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches and marks them SDL_TOUCH_MOUSEID. They
            // are left out here and below, or a finger would count twice, once as a touch and once
            // as the mouse.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                mouseHeld = true;
                touch.InjectDown(Touch::MouseFingerIndex, FromWindow(e.button.x, e.button.y),
                                 FingerSource::Mouse);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release goes on only after a press that did, so the mouse finger's downs and ups
            // stay paired.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseHeld) {
                mouseHeld = false;
                touch.InjectUp(Touch::MouseFingerIndex, FromWindow(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            if (mouseHeld) {
                touch.InjectMove(Touch::MouseFingerIndex, FromWindow(e.motion.x, e.motion.y));
            } else {
                touch.InjectHover(FromWindow(e.motion.x, e.motion.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                float steps = e.wheel.preciseY;
                // A flipped wheel reports the opposite sign; turning it back gives one direction
                // for both settings.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                    steps = -steps;
                }
                touch.InjectWheel(steps);
            }
            break;
        case SDL_FINGERDOWN:
            touch.InjectDown(TouchIndexFor(e.tfinger.fingerId, true), FromTouch(e.tfinger.x, e.tfinger.y),
                             FingerSource::Touch);
            break;
        case SDL_FINGERMOTION:
            if (int i = TouchIndexFor(e.tfinger.fingerId, false); i >= 0) {
                touch.InjectMove(i, FromTouch(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (int i = TouchIndexFor(e.tfinger.fingerId, false); i >= 0) {
                touch.InjectUp(i, FromTouch(e.tfinger.x, e.tfinger.y));
                // Frees the index for the next finger, only after the release has gone out under
                // it.
                touchIndex.erase(e.tfinger.fingerId);
            }
            break;
        case SDL_KEYDOWN:
            // A held key sends more key-down events marked as repeats; only the first one is a
            // press.
            if (!e.key.repeat) {
                if (auto k = MapKey(e.key.keysym.sym)) {
                    app->Get<Keyboard>().InjectKeyDown(*k);
                }
            }
            break;
        default:
            break;
        }
    }
};

// Each failing step stores and logs the error and returns early. The steps after it then never
// run, so the later members stay null.
SdlBackend::SdlBackend(Clock& clock, SdlOptions options)
    : _impl(std::make_unique<Impl>(clock, std::move(options))) {
#if defined(__GLIBC__)
    // Pictures, text surfaces and the software renderer's scratch surfaces come and go in
    // sizes up to about a megabyte: taken from the heap, they reuse its free room instead of
    // fresh pages each time; free room beyond 256 KB at the heap's top goes back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Setting either threshold also stops glibc from adjusting the mmap threshold by itself.
    mallopt(M_TRIM_THRESHOLD, 256 << 10);
#endif
    Impl& s = *_impl;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        s.error = std::string("SDL video did not start: ") + SDL_GetError();
        Log::Error(s.error);
        return;
    }
    s.videoStarted = true;
    // With no display SDL falls back to a driver that shows nothing, and the game would run
    // on unseen; that fallback is fine only when it was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    // A string_view cannot be built from a null pointer, hence the empty text.
    const std::string_view driverName = driver ? driver : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // SDL_GetHint also looks at the environment, so SDL_VIDEODRIVER set in the shell counts as
    // asking, while an empty value does not.
    if ((driverName == "offscreen" || driverName == "dummy") && (!asked || !*asked)) {
        s.error = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                  "set SDL_VIDEODRIVER=offscreen to run without one";
        Log::Error(s.error);
        return;
    }
    // Offscreen there is no display to accelerate: a GL renderer there only adds the
    // driver's own memory, which grows with every frame drawn.
    if (driverName == "offscreen") {
        s.options.software = true;
    }
    // These hints have to be set before the window and renderer are made, as SDL reads them then.
    if (s.options.software) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Keep the window surface plain memory too: otherwise SDL loads a GL driver just to
        // show it, which also leaks under the sanitizers.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (s.options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    s.window = SDL_CreateWindow(s.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                s.options.width, s.options.height, flags);
    if (!s.window) {
        s.error = std::string("Cannot open a window: ") + SDL_GetError();
        Log::Error(s.error);
        return;
    }
    Uint32 rflags = s.options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!s.options.software) {
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | rflags);
    }
    // Reached in software mode and also when no accelerated renderer could be made. No vsync is
    // asked for here, so NextFrameDelta paces these frames unless the renderer reports it anyway.
    if (!s.renderer) {
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!s.renderer) {
        s.error = std::string("Cannot make a renderer: ") + SDL_GetError();
        Log::Error(s.error);
        return;
    }
    SDL_RendererInfo info;
    // Asking for vsync does not guarantee it, so the flag is read back from the renderer.
    if (SDL_GetRendererInfo(s.renderer, &info) == 0) {
        s.vsyncActive = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    s.canvas = std::make_unique<SdlCanvasPainter>(s.renderer);
    s.audio = std::make_unique<SdlAudioDevice>();
}

SdlBackend::~SdlBackend() {
    // The Application is gone by now (it must not outlive the backend), so it is not touched.
    Impl& s = *_impl;
    s.audio.reset();
    s.picture.Release();
    // The painter's cached pictures destroy their textures as it goes, which must happen while
    // their renderer still exists.
    s.canvas.reset();
    if (s.renderer) {
        SDL_DestroyRenderer(s.renderer);
    }
    if (s.window) {
        SDL_DestroyWindow(s.window);
    }
    if (s.videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

// The renderer comes after everything else that can stop the constructor, so it alone stands for
// all the steps.
bool SdlBackend::ok() const {
    return _impl->renderer != nullptr;
}
const std::string& SdlBackend::error() const {
    return _impl->error;
}

void SdlBackend::Attach(Application& app) {
    Impl& s = *_impl;
    s.app = &app;
    // Without a device, after a failed start, the application's audio is left as it is.
    if (s.audio) {
        app.Get<Audio>().SetDevice(s.audio.get());
    }
    // Our hook goes first so that the touch layer and keyboard, made just after, apply this
    // frame's events in this frame.
    app.AddHook(FramePhase::Input, [this] { PollEvents(); });
    app.Get<Touch>();
    app.Get<Keyboard>();
    app.AddHook(FramePhase::Render, [this] {
        DrawFrame();
        Impl& st = *_impl;
        // SDL does not keep the back buffer's contents after SDL_RenderPresent, so the picture is
        // taken between drawing and presenting.
        if (!st.pendingScreenshot.empty()) {
            st.screenshotWritten = SaveScreenshot(st.pendingScreenshot);
            // Cleared after a failure, too: one request makes one attempt.
            st.pendingScreenshot.clear();
        }
        Present();
    });
}

Vector2 SdlBackend::ScreenSize() const {
    Vector2 s = _impl->OutputSize();
    if (s.x <= 0 || s.y <= 0) {
        return {static_cast<float>(_impl->options.width), static_cast<float>(_impl->options.height)};
    }
    return s;
}

// The first call has nothing to measure from and reports 1/60 s without waiting.
float SdlBackend::NextFrameDelta() {
    Impl& s = *_impl;
    double now = s.clock.NowMs();
    if (s.lastFrameMs && s.vsyncActive) {
        // With frames 2 ms apart the count goes 1, 2, 3, and the third turns vsync pacing off; the
        // wait below then already applies in this same call.
        s.shortFrames = now - *s.lastFrameMs < kVsyncMinFrameMs ? s.shortFrames + 1 : 0;
        if (s.shortFrames >= kShortFramesToPace) {
            s.vsyncActive = false;
        }
    }
    if (s.lastFrameMs && !s.vsyncActive) {
        double wait = kPacedFrameMs - (now - *s.lastFrameMs);
        // The wait is cut to whole milliseconds: 5.2 ms after the last frame 11.47 ms remain and
        // 11 are slept. Up to 1 ms is not waited for. The clock is read again because SDL_Delay
        // may sleep longer than asked.
        if (wait > 1.0) {
            SDL_Delay(static_cast<Uint32>(wait));
            now = s.clock.NowMs();
        }
    }
    float dt = s.lastFrameMs ? static_cast<float>((now - *s.lastFrameMs) / 1000.0) : 1.0f / 60.0f;
    s.lastFrameMs = now;
    // A clock that went back gives 0 and a stall of 2 s gives maxDelta. The time cut off is not
    // made up later, since lastFrameMs already holds the present.
    return std::clamp(dt, 0.0f, s.options.maxDelta);
}

void SdlBackend::PollEvents() {
    Impl& s = *_impl;
    // Without an application the events stay in SDL's queue.
    if (!s.app) {
        return;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        s.Handle(e);
    }
}

// The order matters: Prepare decides what is covered and whether there is a veil, the meshes are
// built with that answer, and the frame picture returns the index of the first graphic that the
// canvas painter still has to draw.
void SdlBackend::DrawFrame() {
    Impl& s = *_impl;
    if (!s.renderer) {
        return;
    }
    const Color bg = s.options.background;
    // Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_Color background{b(bg.r), b(bg.g), b(bg.b), 255};
    Vector2 size = s.OutputSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (!s.app) {
        SDL_SetRenderDrawColor(s.renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(s.renderer);
        return;
    }
    // The scene under an opaque full-screen screen would never show.
    if (s.canvas->Prepare(*s.app, w, h)) {
        s.meshes.Skip();
    } else {
        // A veil over the whole screen is drawn through the scene's colours instead of over it.
        const SDL_Color* veil = s.canvas->veil();
        s.meshes.Build(*s.app, w, h, veil);
        if (veil) {
            background = SdlMeshPainter::Veiled(background, *veil);
        }
    }
    const size_t first = s.picture.Draw(s.renderer, s.meshes, *s.canvas, w, h, background);
    s.canvas->Draw(first, s.canvas->Count());
    s.canvas->EndFrame();
}

void SdlBackend::Present() {
    if (_impl->renderer) {
        SDL_RenderPresent(_impl->renderer);
    }
}

PixelBuffer SdlBackend::ReadPixels() const {
    PixelBuffer px;
    Vector2 size = _impl->OutputSize();
    px.width = static_cast<int>(size.x);
    px.height = static_cast<int>(size.y);
    px.rgba.resize(static_cast<size_t>(px.width) * static_cast<size_t>(px.height) * 4);
    // An output of 0 x 0 leaves the buffer empty, and the test then stops before SDL is called,
    // perhaps without a renderer.
    if (px.rgba.empty() || SDL_RenderReadPixels(_impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                px.rgba.data(), px.width * 4) != 0) {
        Log::Error(std::string("Cannot read the frame: ") + SDL_GetError());
        return {};
    }
    return px;
}

bool SdlBackend::SaveScreenshot(const std::string& path) const {
    std::string ext = Extension(path);
    // Checked before the pixels are read, so that a wrong name costs no readback.
    if (ext != "png" && ext != "bmp") {
        Log::Error("Screenshot " + path + " not written: the name must end in .png or .bmp");
        return false;
    }
    PixelBuffer px = ReadPixels();
    if (px.rgba.empty()) {
        return false;
    }
    if (ext == "png") {
        std::string error;
        if (!PngWriter::Write(path, px.width, px.height, px.rgba, error)) {
            Log::Error("Screenshot not written: " + error);
            return false;
        }
        return true;
    }
    // The surface points into px.rgba instead of copying it, so px must live until the surface is
    // freed. SDL_FreeSurface accepts null, which covers a surface that was not made.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(px.rgba.data(), px.width, px.height, 32,
                                                              px.width * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface && SDL_SaveBMP(surface, path.c_str()) == 0;
    if (!ok) {
        Log::Error("Screenshot " + path + " not written: " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

// A second request before the next drawn frame replaces the first.
void SdlBackend::RequestScreenshot(std::string path) {
    _impl->pendingScreenshot = std::move(path);
    _impl->screenshotWritten = false;
}

bool SdlBackend::screenshotWritten() const {
    return _impl->screenshotWritten;
}

} // namespace engine
