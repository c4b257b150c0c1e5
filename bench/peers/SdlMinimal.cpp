// The peer of the windowed memory figure: a plain SDL2 program that opens what the game
// opens (a 540 x 960 window with a renderer, the mixer's audio device, the font) and draws
// about as much as a frame of the game in a level, for a number of frames (argv[1], 60 by
// default): 3 500 triangles in one geometry call, 2 000 one-pixel-high rectangles, and 32
// distinct labels in 8 font sizes (regular and bold), each kept as a texture and blitted.
// Under the offscreen video driver it takes the software renderer without framebuffer
// acceleration, as the game does.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 60;
    const char* fontPath = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const char* boldPath = argc > 3 ? argv[3] : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    if (offscreen) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const int width = 540, height = 960;
    SDL_Window* window =
        SDL_CreateWindow("peer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = nullptr;
    if (window && !offscreen) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer && window) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    TTF_Init();
    std::vector<TTF_Font*> fonts;
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_Rect> labelRects;
    for (int i = 0; i < 8; ++i) {
        TTF_Font* font = TTF_OpenFont(i % 2 ? boldPath : fontPath, 20 + 8 * i);
        if (font) {
            fonts.push_back(font);
        }
    }
    for (int i = 0; i < 32 && !fonts.empty(); ++i) {
        const std::string text = "Label " + std::to_string(i);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts[static_cast<size_t>(i) % fonts.size()],
                                                      text.c_str(), {255, 255, 255, 255});
        if (!surface) {
            continue;
        }
        labels.push_back(SDL_CreateTextureFromSurface(renderer, surface));
        labelRects.push_back({(i % 4) * 130, (i / 4) * 110, surface->w, surface->h});
        SDL_FreeSurface(surface);
    }
    // A grid of small triangles over the lower half, as the board's are.
    std::vector<SDL_Vertex> triangles;
    for (int i = 0; i < 3500; ++i) {
        const float x = static_cast<float>((i % 70) * 8), y = 480.0f + static_cast<float>((i / 70) * 9);
        const SDL_Color c{static_cast<Uint8>(80 + i % 150), 120, static_cast<Uint8>(200 - i % 100), 255};
        triangles.push_back({{x, y}, c, {0, 0}});
        triangles.push_back({{x + 14, y}, c, {0, 0}});
        triangles.push_back({{x, y + 16}, c, {0, 0}});
    }
    std::vector<SDL_FRect> rows;
    for (int i = 0; i < 2000; ++i) {
        rows.push_back({static_cast<float>(20 + i % 40), static_cast<float>(i % 900), 300, 1});
    }
    for (int i = 0; i < frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, nullptr, triangles.data(), static_cast<int>(triangles.size()), nullptr,
                           0);
        SDL_SetRenderDrawColor(renderer, 240, 200, 60, 255);
        SDL_RenderFillRectsF(renderer, rows.data(), static_cast<int>(rows.size()));
        for (size_t k = 0; k < labels.size(); ++k) {
            SDL_RenderCopy(renderer, labels[k], nullptr, &labelRects[k]);
        }
        SDL_RenderPresent(renderer);
    }
    for (SDL_Texture* t : labels) {
        SDL_DestroyTexture(t);
    }
    for (TTF_Font* f : fonts) {
        TTF_CloseFont(f);
    }
    TTF_Quit();
    if (audio) {
        Mix_CloseAudio();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
