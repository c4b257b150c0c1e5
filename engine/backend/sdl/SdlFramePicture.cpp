#include "engine/backend/sdl/SdlFramePicture.h"

#include "engine/backend/sdl/SdlCanvasPainter.h"
#include "engine/backend/sdl/SdlMeshPainter.h"

#include <algorithm>
#include <cstring>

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

// Writes the pixel count times, a block of 16 at a time as wide stores where it can.
void Fill(Uint32* out, Uint32 count, Uint32 pixel) {
    if (count >= 16) {
        Uint32 block[16];
        std::fill_n(block, 16, pixel);
        for (; count >= 16; count -= 16, out += 16) {
            std::memcpy(out, block, sizeof block);
        }
    }
    for (; count > 0; --count) {
        *out++ = pixel;
    }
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
    // Graphics drawn over the scene belong in the picture only when nothing of it moves.
    const bool same = (_direct ? _surface != nullptr : _texture != nullptr) && _width == width &&
                      _height == height && _background.r == background.r && _background.g == background.g &&
                      _background.b == background.b;
    bool holds = same && (_triangles + _graphics) > 0 &&
                 (_triangles == 0 ? meshes.Count() == 0 : meshes.KeptHold()) && canvas.Kept(_graphics) &&
                 (_graphics == 0 || meshes.AllStill());
    // A picture that still holds is made again only when much more stands still now.
    const size_t still = meshes.StillCount();
    const bool grown = holds && still >= _triangles + std::max(kMinTriangles, _triangles / 4);
    // A picture of the scene alone that no longer holds is mended where it changed, when
    // that is a small part of the screen.
    if (!holds && same && _triangles > 0 && _graphics == 0 && meshes.Count() > 0 && still >= kMinTriangles &&
        Mend(renderer, meshes, background)) {
        Put(renderer);
        meshes.DrawMoving(renderer);
        return 0;
    }
    if (!holds || grown) {
        const size_t graphics = meshes.AllStill() ? canvas.Unchanged() : 0;
        const bool worth = still >= kMinTriangles || graphics >= kMinGraphics;
        if (worth && Make(renderer, meshes, canvas, width, height, background, still, graphics)) {
            holds = true;
            Put(renderer);
            meshes.DrawMoving(renderer);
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
        meshes.DrawOverKept(renderer);
    } else {
        meshes.Draw(renderer, 0, meshes.Count());
    }
    return _graphics;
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

bool SdlFramePicture::Mend(SDL_Renderer* renderer, SdlMeshPainter& meshes, SDL_Color background) {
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
    if (static_cast<long>(area.w) * area.h * 3 > static_cast<long>(_width) * _height) {
        return false;
    }
    if (_direct) {
        // Mended in the frame over the picture as it was, and those rows kept again.
        Put(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderFillRect(renderer, &area);
        meshes.DrawStillIn(renderer, area);
        SDL_RenderFlush(renderer);
        Encode(*_surface, area.y, area.y + area.h);
        _inFrame = true;
        meshes.KeepStill();
        _triangles = meshes.StillCount();
        return true;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, _texture) != 0) {
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(renderer, &area);
    meshes.DrawStillIn(renderer, area);
    SDL_SetRenderTarget(renderer, target);
    meshes.KeepStill();
    _triangles = meshes.StillCount();
    return true;
}

SDL_Surface* SdlFramePicture::DirectSurface(SDL_Renderer* renderer, int width, int height) {
    SDL_RendererInfo info;
    if (SDL_GetRenderTarget(renderer) || SDL_GetRendererInfo(renderer, &info) != 0 ||
        !(info.flags & SDL_RENDERER_SOFTWARE)) {
        return nullptr;
    }
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || surface->w != width || surface->h != height || surface->format->BytesPerPixel != 4 ||
        SDL_MUSTLOCK(surface) || static_cast<long>(width) * height > kMaxRunsPixels) {
        return nullptr;
    }
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != width || viewport.h != height || sx != 1 ||
        sy != 1) {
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
                Fill(out, count, *in++);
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
    // A row takes at most one word more than its pixels; only what is written is touched.
    std::vector<Uint32> runs;
    runs.reserve(_runs.size() + static_cast<size_t>(last - first) * (static_cast<size_t>(_width) + 1));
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
    runs.shrink_to_fit();
    _runs.swap(runs);
}

void SdlFramePicture::Release() {
    if (_texture) {
        SDL_DestroyTexture(_texture);
        _texture = nullptr;
    }
    _runs = {};
    _rowStart = {};
    _direct = _inFrame = false;
    _width = _height = 0;
    _triangles = _graphics = 0;
}

} // namespace engine
