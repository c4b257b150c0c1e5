#include "engine/backend/sdl/SdlFramePicture.h"

#include "engine/backend/sdl/SdlCanvasPainter.h"
#include "engine/backend/sdl/SdlMeshPainter.h"

namespace engine {

namespace {

// Fewer still things than these are drawn again rather than copied with the whole screen.
constexpr size_t kMinTriangles = 200;
constexpr size_t kMinGraphics = 2;

void Clear(SDL_Renderer* renderer, SDL_Color background) {
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer);
}

} // namespace

size_t SdlFramePicture::Draw(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas,
                             int width, int height, SDL_Color background) {
    meshes.Partition(width, height);
    // Graphics drawn over the scene belong in the picture only when nothing of it moves.
    const bool same = _texture && _width == width && _height == height && _background.r == background.r &&
                      _background.g == background.g && _background.b == background.b;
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
        SDL_RenderCopy(renderer, _texture, nullptr, nullptr);
        meshes.DrawMoving(renderer);
        return 0;
    }
    if (!holds || grown) {
        const size_t graphics = meshes.AllStill() ? canvas.Unchanged() : 0;
        const bool worth = still >= kMinTriangles || graphics >= kMinGraphics;
        if (worth && Make(renderer, meshes, canvas, width, height, background, still, graphics)) {
            holds = true;
            SDL_RenderCopy(renderer, _texture, nullptr, nullptr);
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
    SDL_RenderCopy(renderer, _texture, nullptr, nullptr);
    if (_triangles > 0) {
        meshes.DrawOverKept(renderer);
    } else {
        meshes.Draw(renderer, 0, meshes.Count());
    }
    return _graphics;
}

bool SdlFramePicture::Make(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas,
                           int width, int height, SDL_Color background, size_t triangles, size_t graphics) {
    if (!_texture || _width != width || _height != height) {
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
    if (SDL_SetRenderTarget(renderer, _texture) != 0) {
        Release();
        return false;
    }
    Clear(renderer, background);
    meshes.DrawStill(renderer);
    canvas.Draw(0, graphics);
    SDL_SetRenderTarget(renderer, target);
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

void SdlFramePicture::Release() {
    if (_texture) {
        SDL_DestroyTexture(_texture);
        _texture = nullptr;
    }
    _width = _height = 0;
    _triangles = _graphics = 0;
}

} // namespace engine
