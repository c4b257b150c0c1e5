#include "engine/backend/sdl/SdlFramePicture.h"

#include "engine/backend/sdl/SdlCanvasPainter.h"
#include "engine/backend/sdl/SdlDirectFill.h"
#include "engine/backend/sdl/SdlMeshPainter.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace engine {

namespace {

// Fewer still things than these are drawn again rather than copied with the whole screen.
constexpr size_t kMinTriangles = 200;
constexpr size_t kMinGraphics = 2;
// A run's count has this bit set when its pixels follow as they are.
constexpr Uint32 kAsTheyAre = 0x80000000u;
// Shorter runs of one pixel are kept among the pixels as they are.
constexpr int kMinRun = 3;
// Above this many pixels the frames that make the picture came out slower with runs (the
// whole frame is read back) than with the texture, so such screens keep the texture.
constexpr long kMaxRunsPixels = 1280L * 800L;

void EncodeRow(const Uint32* pixels, int width, std::vector<Uint32>& runs) {
    int asTheyAre = -1;
    auto flush = [&](int end) {
        if (asTheyAre >= 0) {
            runs.push_back(kAsTheyAre | static_cast<Uint32>(end - asTheyAre));
            runs.insert(runs.end(), pixels + asTheyAre, pixels + end);
            asTheyAre = -1;
        }
    };
    for (int i = 0; i < width;) {
        // The run's end, looked for four pixels at a time while they match.
        const Uint32 pixel = pixels[i];
        const Uint64 two = (static_cast<Uint64>(pixel) << 32) | pixel;
        int j = i + 1;
        for (; j + 4 <= width; j += 4) {
            Uint64 a, b;
            std::memcpy(&a, pixels + j, sizeof a);
            std::memcpy(&b, pixels + j + 2, sizeof b);
            if (((a ^ two) | (b ^ two)) != 0) {
                break;
            }
        }
        while (j < width && pixels[j] == pixel) {
            ++j;
        }
        if (j - i >= kMinRun) {
            flush(i);
            runs.push_back(static_cast<Uint32>(j - i));
            runs.push_back(pixels[i]);
        } else if (asTheyAre < 0) {
            asTheyAre = i;
        }
        i = j;
    }
    flush(width);
}

Uint32* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                     static_cast<ptrdiff_t>(y) * surface.pitch);
}

void Clear(SDL_Renderer* renderer, SDL_Color background) {
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer);
}

} // namespace

size_t SdlFramePicture::Draw(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas,
                             int width, int height, SDL_Color background) {
    meshes.Partition(width, height);
    _surface = DirectSurface(renderer, width, height);
    _inFrame = false;
    const bool same = (_direct ? _surface != nullptr : _texture != nullptr) && _width == width &&
                      _height == height && _background.r == background.r && _background.g == background.g &&
                      _background.b == background.b;
    const bool scene =
        same && (_triangles + _graphics) > 0 && (_triangles == 0 ? meshes.Count() == 0 : meshes.KeptHold());
    // When fewer of its graphics look the same, the picture is drawn again where the others
    // were, when that is a small part of the screen.
    if (scene && _graphics > 0 && !canvas.Kept(_graphics)) {
        Drop(renderer, meshes, canvas, _graphics);
    }
    // Graphics over a scene that moves in much of the screen cost more to draw again there
    // each frame than to draw over the picture: they leave it.
    if (scene && _graphics > 0 && !Patches(meshes, true, width, height, _areas, 4)) {
        Drop(renderer, meshes, canvas, 0);
    }
    // Graphics in the picture stay right where nothing is drawn under them after it, and
    // where the triangles that are can be drawn again under them.
    bool holds = scene && canvas.Kept(_graphics) &&
                 (_graphics == 0 || Patches(meshes, true, width, height, _areas, 1));
    const bool heldBefore = _held;
    _held = holds;
    // A picture that still holds is made again only when much more stands still now, or
    // more of the graphics over the scene.
    const size_t still = meshes.StillCount();
    // Only graphics that have stayed the same for a while go into the picture, so that one
    // that changes now and then does not make it again each time.
    _unchanged[_frame++ % kSteadyFrames] = canvas.Unchanged();
    const size_t unchanged = *std::min_element(std::begin(_unchanged), std::end(_unchanged));
    const bool grown = holds && still >= _triangles + std::max(kMinTriangles, _triangles / 4);
    // More graphics standing still go into the picture over the ones it has, while nothing
    // of the scene moves: drawing a moving scene again under them each frame costs more
    // than drawing them.
    if (holds && !grown && unchanged > _graphics && meshes.AllStill() &&
        Patches(meshes, true, width, height, _areas, 8)) {
        Add(renderer, canvas, unchanged);
    }
    // A picture that no longer holds, or holds far fewer triangles than stand still now, is
    // mended where its triangles changed, when that is at most half the screen: drawing
    // that part costs less than making it all again.
    if ((!holds || grown) && same && _triangles > 0 && meshes.Count() > 0 && still >= kMinTriangles &&
        canvas.Kept(_graphics) && (_graphics == 0 || Patches(meshes, false, width, height, _newAreas, 1)) &&
        Mend(renderer, meshes, canvas, background)) {
        Put(renderer);
        DrawOver(renderer, meshes, canvas, false, _newAreas);
        return _graphics;
    }
    if (!holds || grown) {
        // When all of a scene that stood still changed at once (a colour over it all), it
        // is taken as standing still again.
        if (heldBefore && still < kMinTriangles && meshes.Count() >= kMinTriangles) {
            meshes.AllAsStill();
        }
        const size_t steady = meshes.StillCount();
        // While the scene moves, graphics go in only once the picture holds (Add): drawing
        // them into a new picture as well would make that frame dearer than drawing them.
        const size_t graphics = unchanged > 0 && meshes.AllStill() ? unchanged : 0;
        _newAreas.clear();
        const bool worth = steady >= kMinTriangles || graphics >= kMinGraphics;
        if (worth && Make(renderer, meshes, canvas, width, height, background, steady, graphics)) {
            holds = true;
            Put(renderer);
            DrawOver(renderer, meshes, canvas, false, _newAreas);
            return _graphics;
        }
        if (!holds) {
            _triangles = _graphics = 0;
            meshes.KeepNone();
            canvas.Keep(0);
            Clear(renderer, background);
            meshes.Draw(renderer, 0, meshes.Count());
            return 0;
        }
    }
    Put(renderer);
    if (_triangles > 0) {
        DrawOver(renderer, meshes, canvas, true, _areas);
    } else {
        meshes.Draw(renderer, 0, meshes.Count());
    }
    return _graphics;
}

bool SdlFramePicture::Patches(SdlMeshPainter& meshes, bool overKept, int width, int height,
                              std::vector<SDL_Rect>& areas, long share) {
    const long area = meshes.MovingAreas(overKept, width, height, areas);
    return area * share <= static_cast<long>(width) * height;
}

void SdlFramePicture::DrawOver(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas,
                               bool overKept, const std::vector<SDL_Rect>& areas) {
    if (_graphics == 0) {
        if (overKept) {
            meshes.DrawOverKept(renderer);
        } else {
            meshes.DrawMoving(renderer);
        }
        return;
    }
    for (const SDL_Rect& area : areas) {
        canvas.Clip(&area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, _background.r, _background.g, _background.b, 255);
        SDL_RenderFillRect(renderer, &area);
        meshes.DrawIn(renderer, area, overKept);
        canvas.Draw(0, _graphics);
    }
    canvas.Clip(nullptr);
}

bool SdlFramePicture::Make(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas,
                           int width, int height, SDL_Color background, size_t triangles, size_t graphics) {
    if (_surface) {
        Release();
        _width = width;
        _height = height;
    } else if (!_texture || _width != width || _height != height) {
        Release();
        // The window's own format, so that the picture copies back pixel for pixel.
        SDL_Window* window = SDL_RenderGetWindow(renderer);
        const Uint32 format =
            window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_RGB888);
        _texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!_texture) {
            return false;
        }
        // The picture replaces what is under it when copied.
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
        _width = width;
        _height = height;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (!_surface && SDL_SetRenderTarget(renderer, _texture) != 0) {
        Release();
        return false;
    }
    Clear(renderer, background);
    meshes.DrawStill(renderer);
    canvas.Draw(0, graphics);
    if (_surface) {
        // Drawn into the frame itself, and kept from there.
        SDL_RenderFlush(renderer);
        Encode(*_surface, 0, height);
        _direct = true;
        _inFrame = true;
    } else {
        SDL_SetRenderTarget(renderer, target);
    }
    meshes.KeepStill();
    canvas.Keep(graphics);
    _triangles = triangles;
    _graphics = graphics;
    _background = background;
    return true;
}

void SdlFramePicture::Drop(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas,
                           size_t most) {
    size_t kept = 0;
    while (kept < most && canvas.Kept(kept + 1)) {
        ++kept;
    }
    SDL_Rect area;
    const SDL_Rect screen{0, 0, _width, _height};
    if (!canvas.KeptArea(kept, area) || !SDL_IntersectRect(&area, &screen, &area)) {
        canvas.Keep(kept);
        _graphics = kept;
        return;
    }
    if (static_cast<long>(area.w) * area.h * 3 > static_cast<long>(_width) * _height) {
        return;
    }
    SDL_Texture* target = nullptr;
    if (!BeginDrawing(renderer, target)) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, _background.r, _background.g, _background.b, 255);
    SDL_RenderFillRect(renderer, &area);
    meshes.DrawIn(renderer, area, true, false);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (kept > 0) {
        canvas.Clip(&area);
        canvas.Draw(0, kept);
        canvas.Clip(nullptr);
    }
    EndDrawing(renderer, target, area.y, area.y + area.h);
    canvas.Keep(kept);
    _graphics = kept;
}

void SdlFramePicture::Add(SDL_Renderer* renderer, SdlCanvasPainter& canvas, size_t graphics) {
    SDL_Texture* target = nullptr;
    if (!BeginDrawing(renderer, target)) {
        return;
    }
    canvas.Draw(_graphics, graphics);
    EndDrawing(renderer, target, 0, _height);
    canvas.Keep(graphics);
    _graphics = graphics;
}

bool SdlFramePicture::Mend(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas,
                           SDL_Color background) {
    SDL_Rect area;
    if (!meshes.ChangedArea(area)) {
        return false;
    }
    const SDL_Rect screen{0, 0, _width, _height};
    if (!SDL_IntersectRect(&area, &screen, &area)) {
        // The change lies off the screen: the picture is the same.
        meshes.KeepStill();
        _triangles = meshes.StillCount();
        return true;
    }
    if (static_cast<long>(area.w) * area.h * 2 > static_cast<long>(_width) * _height) {
        return false;
    }
    SDL_Texture* target = nullptr;
    if (!BeginDrawing(renderer, target)) {
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(renderer, &area);
    meshes.DrawStillIn(renderer, area);
    if (_graphics > 0) {
        canvas.Clip(&area);
        canvas.Draw(0, _graphics);
        canvas.Clip(nullptr);
    }
    EndDrawing(renderer, target, area.y, area.y + area.h);
    meshes.KeepStill();
    _triangles = meshes.StillCount();
    return true;
}

bool SdlFramePicture::BeginDrawing(SDL_Renderer* renderer, SDL_Texture*& target) {
    if (_direct) {
        // Drawn in the frame over the picture as it is, then kept from there.
        if (!_inFrame) {
            Put(renderer);
        }
        return true;
    }
    target = SDL_GetRenderTarget(renderer);
    return SDL_SetRenderTarget(renderer, _texture) == 0;
}

void SdlFramePicture::EndDrawing(SDL_Renderer* renderer, SDL_Texture* target, int first, int last) {
    if (_direct) {
        SDL_RenderFlush(renderer);
        Encode(*_surface, first, last);
        _inFrame = true;
        return;
    }
    SDL_SetRenderTarget(renderer, target);
}

SDL_Surface* SdlFramePicture::DirectSurface(SDL_Renderer* renderer, int width, int height) {
    SDL_Rect clip;
    SDL_Surface* surface = DrawnSurface(renderer, clip);
    if (!surface || surface->w != width || surface->h != height ||
        static_cast<long>(width) * height > kMaxRunsPixels) {
        return nullptr;
    }
    return surface;
}

void SdlFramePicture::Put(SDL_Renderer* renderer) {
    if (_inFrame) {
        _inFrame = false;
        return;
    }
    if (!_direct) {
        SDL_RenderCopy(renderer, _texture, nullptr, nullptr);
        return;
    }
    if (!_surface || _rowStart.size() != static_cast<size_t>(_height) + 1) {
        return;
    }
    // What was asked to be drawn before goes first.
    SDL_RenderFlush(renderer);
    const Uint32* in = _runs.data();
    for (int y = 0; y < _height; ++y) {
        Uint32* out = Row(*_surface, y);
        Uint32* const end = out + _width;
        while (out < end) {
            const Uint32 count = *in & ~kAsTheyAre;
            if (*in++ & kAsTheyAre) {
                std::memcpy(out, in, count * sizeof(Uint32));
                in += count;
            } else {
                FillPixels(out, count, *in++);
            }
            out += count;
        }
    }
}

void SdlFramePicture::Encode(const SDL_Surface& surface, int first, int last) {
    const auto rows = static_cast<size_t>(_height);
    if (_rowStart.size() != rows + 1) {
        _runs.clear();
        _rowStart.assign(rows + 1, 0);
        first = 0;
        last = _height;
    }
    first = std::clamp(first, 0, _height);
    last = std::clamp(last, first, _height);
    // Written into the spare list, then swapped in: both keep their room from frame to frame,
    // so a mend allocates nothing once the lists have grown to the pictures' size.
    std::vector<Uint32>& runs = _spare;
    runs.assign(_runs.begin(), _runs.begin() + _rowStart[static_cast<size_t>(first)]);
    for (int y = first; y < last; ++y) {
        _rowStart[static_cast<size_t>(y)] = static_cast<Uint32>(runs.size());
        EncodeRow(Row(surface, y), _width, runs);
    }
    // The rows after keep their runs, moved.
    const Uint32 from = _rowStart[static_cast<size_t>(last)];
    const auto to = static_cast<Uint32>(runs.size());
    runs.insert(runs.end(), _runs.begin() + from, _runs.end());
    for (size_t y = static_cast<size_t>(last); y <= rows; ++y) {
        _rowStart[y] = _rowStart[y] - from + to;
    }
    _runs.swap(runs);
}

void SdlFramePicture::Release() {
    if (_texture) {
        SDL_DestroyTexture(_texture);
        _texture = nullptr;
    }
    // The runs' room is kept: a picture made again fills it without growing it again.
    _runs.clear();
    _rowStart.clear();
    _direct = _inFrame = false;
    _width = _height = 0;
    _triangles = _graphics = 0;
}

} // namespace engine
