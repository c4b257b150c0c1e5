#pragma once
// Fonts and rendered text for the SDL backend: finds DejaVuSans on the system, opens it
// (and its bold face) once and sets it to each pixel size asked for, measures words, lays rich-text runs out
// in lines, and keeps rendered strings as textures until they go unused.
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Sprite;

class SdlText {
  public:
    struct Piece {
        const TextRun* run = nullptr;
        // The text drawn (a text run's words on one line) or null sprite for text.
        std::string text;
        const Sprite* sprite = nullptr;
        float x = 0;
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        float lineHeight = 0;
        float fontHeight = 0;
    };
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit SdlText(SDL_Renderer* renderer);
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;
    ~SdlText();

    // False when no font was found (the reason was logged once).
    bool available() const { return !_fontPath.empty(); }
    const std::string& fontPath() const { return _fontPath; }

    // Lines of the runs at a pixel size, wrapped to maxWidth (no wrapping when <= 0).
    Layout LayOut(const std::vector<TextRun>& runs, int pixelSize, float maxWidth, bool bold = false);
    // The texture of a string at a pixel size in a colour; empty when it cannot be made.
    Texture Get(const std::string& text, int pixelSize, SDL_Color color, bool bold = false);
    // Drops textures not used for a while; call once per frame.
    void EndFrame();

    static std::string FindFont();

  private:
    TTF_Font* Font(int pixelSize, bool bold);
    float Measure(const std::string& text, int pixelSize, bool bold);

    struct Entry {
        Texture tex;
        uint64_t lastUsed = 0;
    };

    SDL_Renderer* _renderer;
    std::string _fontPath;
    bool _ttfStarted = false;
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
        bool opened = false;
    };
    // The regular and the bold face.
    std::array<Face, 2> _faces;
    std::unordered_map<std::string, Entry> _textures;
    std::unordered_map<std::string, float> _widths;
    uint64_t _frame = 0;
};

} // namespace engine
