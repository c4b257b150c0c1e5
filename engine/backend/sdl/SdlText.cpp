/*
 * Turns rich-text runs into placed pieces, and strings into cached textures. Measuring, layout and
 * rendering all get their face from Font, which resizes one shared face per style, so a returned
 * font is good only until the next request in that style at another size. LayOut wraps by cached
 * widths and yields pieces; Get renders one string and keeps the texture under a key of size,
 * style, text and colour. EndFrame advances the frame counter that Get stamps on entries and drops
 * stale ones. With no font found, layouts have no lines and textures are null.
 */
#include "engine/backend/sdl/SdlText.h"

#include "engine/core/Log.h"
#include "engine/ui/SpriteSheet.h"

#include <cstdio>
#include <filesystem>
#include <set>

namespace engine {

namespace {

constexpr const char* kFontFile = "DejaVuSans.ttf";
// A text not drawn for about a second is let go: the screen it was on is gone, and its pixels
// are better reused by what is drawn now than kept.
constexpr uint64_t kEvictAfterFrames = 60;
constexpr size_t kMaxMeasured = 20000;

constexpr const char* kBoldFontFile = "DejaVuSans-Bold.ttf";

// Size and style come before the separator, so digits at the start of the text cannot be taken for
// part of the size: bold "7up" at 24 pixels gives "24b", the separator, then "7up".
std::string Key(const std::string& text, int pixelSize, bool bold) {
    return std::to_string(pixelSize) + (bold ? 'b' : 'r') + '\x1f' + text;
}

// The error_code overload makes a missing or unreadable path give false instead of throwing.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The file fontconfig picks for DejaVu Sans, when it is that family.
std::string AskFontconfig() {
    std::FILE* p = popen("fc-match -f '%{file}' 'DejaVu Sans:style=Book' 2>/dev/null", "r");
    if (!p) {
        return {};
    }
    std::string out;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) {
        out.append(buf, n);
    }
    pclose(p);
    // fc-match answers with the nearest font when the family is not installed, so the file name is
    // compared before the path is accepted. The format prints no newline, so the output is usable
    // as a path without trimming.
    std::string name = std::filesystem::path(out).filename().string();
    return name == kFontFile && IsFile(out) ? out : std::string();
}

} // namespace

std::string SdlText::FindFont() {
    static const char* const kDirs[] = {
        "/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",   "/usr/share/fonts/TTF/",
        "/usr/local/share/fonts/",           "/usr/share/fonts/truetype/",
    };
    for (const char* dir : kDirs) {
        std::string path = std::string(dir) + kFontFile;
        if (IsFile(path)) {
            return path;
        }
    }
    return AskFontconfig();
}

SdlText::SdlText(SDL_Renderer* renderer) : _renderer(renderer) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text is not drawn: SDL2_ttf failed to start: ") + TTF_GetError());
        return;
    }
    _ttfStarted = true;
    _fontPath = FindFont();
    if (_fontPath.empty()) {
        Log::Error("Text is not drawn: the font DejaVuSans.ttf was not found in /usr/share/fonts or through "
                   "fc-match; install the package fonts-dejavu-core");
    }
}

// Textures belong to the renderer, so this object must go before the renderer does. Faces are
// closed before TTF_Quit, which is called only if TTF_Init succeeded.
SdlText::~SdlText() {
    for (auto& [key, e] : _textures) {
        SDL_DestroyTexture(e.tex.texture);
    }
    for (Face& face : _faces) {
        if (face.font) {
            TTF_CloseFont(face.font);
        }
    }
    if (_ttfStarted) {
        TTF_Quit();
    }
}

TTF_Font* SdlText::Font(int pixelSize, bool bold) {
    if (_fontPath.empty()) {
        return nullptr;
    }
    // One face per style, set to each size as it is asked for: a face costs a few hundred
    // kilobytes of tables, and a size change only empties its glyph cache.
    Face& face = _faces[bold ? 1 : 0];
    if (!face.opened) {
        // Set before the attempt, so a face that fails to open is tried and logged once; later
        // calls fall through and return null.
        face.opened = true;
        // The bold face sits beside the regular one; without it the regular face is emboldened.
        std::string path = _fontPath;
        bool synthetic = false;
        if (bold) {
            std::string boldPath = (std::filesystem::path(_fontPath).parent_path() / kBoldFontFile).string();
            if (IsFile(boldPath)) {
                path = boldPath;
            } else {
                synthetic = true;
            }
        }
        face.font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!face.font) {
            Log::Error("Cannot open the font " + path + ": " + TTF_GetError());
            return nullptr;
        }
        if (synthetic) {
            TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
        }
        face.size = pixelSize;
    }
    if (face.font && face.size != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) != 0) {
            Log::Error(std::string("Cannot set the font size: ") + TTF_GetError());
            // Size 0 matches no real request, so the next call sets the size again instead of
            // trusting a face in an unknown state.
            face.size = 0;
            return nullptr;
        }
        face.size = pixelSize;
    }
    return face.font;
}

float SdlText::Measure(const std::string& text, int pixelSize, bool bold) {
    std::string key = Key(text, pixelSize, bold);
    if (auto it = _widths.find(key); it != _widths.end()) {
        return it->second;
    }
    int w = 0, h = 0;
    if (TTF_Font* f = Font(pixelSize, bold)) {
        TTF_SizeUTF8(f, text.c_str(), &w, &h);
    }
    // The whole cache is emptied rather than aged; widths are cheap to measure again, and the map
    // never exceeds 20001 entries.
    if (_widths.size() > kMaxMeasured) {
        _widths.clear();
    }
    _widths.emplace(std::move(key), static_cast<float>(w));
    return static_cast<float>(w);
}

// Pieces point into the given runs, so the runs must outlive the layout and stay unmoved. With a
// font there is at least one line, even for no runs.
SdlText::Layout SdlText::LayOut(const std::vector<TextRun>& runs, int pixelSize, float maxWidth, bool bold) {
    Layout layout;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) {
        return layout;
    }
    layout.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    layout.fontHeight = static_cast<float>(TTF_FontHeight(font));
    layout.lines.emplace_back();

    // Spaces wait for the next word: dropped at a line end, kept between words.
    std::vector<std::pair<const TextRun*, std::string>> pendingSpaces;
    float pendingWidth = 0;
    float x = 0;

    auto newLine = [&] {
        layout.lines.emplace_back();
        pendingSpaces.clear();
        pendingWidth = 0;
        x = 0;
    };
    auto appendText = [&](const TextRun* run, const std::string& text, float w) {
        Line& line = layout.lines.back();
        // Words and spaces of one run on one line merge into a single piece, so they are later
        // drawn as one string.
        if (!line.pieces.empty() && line.pieces.back().run == run && !line.pieces.back().sprite) {
            line.pieces.back().text += text;
            line.pieces.back().width += w;
        } else {
            line.pieces.push_back({run, text, nullptr, x, w});
        }
        x += w;
        line.width = x;
    };
    auto placeWord = [&](float w) {
        // With maxWidth 100, x 60 and a pending space of 5, a word of 35 just fits, while one of
        // 40 starts a new line and the space is dropped. The x > 0 test keeps an overlong word on
        // an empty line instead of adding blank lines before it.
        if (maxWidth > 0 && x > 0 && x + pendingWidth + w > maxWidth) {
            newLine();
        }
        for (auto& [run, text] : pendingSpaces) {
            appendText(run, text, Measure(text, pixelSize, bold));
        }
        pendingSpaces.clear();
        pendingWidth = 0;
    };

    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::Sprite) {
            const SpriteSheet* sheet = SpriteSheet::Find(run.sheet);
            const Sprite* sprite = sheet ? sheet->FindSprite(run.sprite) : nullptr;
            if (!sprite) {
                static std::set<std::string> warned;
                if (warned.insert(run.sheet + "/" + run.sprite).second) {
                    Log::Warning("Inline sprite " + run.sprite + " of sheet " + run.sheet + " not found");
                }
                continue;
            }
            Vector2 s = sprite->size();
            // Scaled to the font height with its proportions kept: a 32 by 16 sprite at font
            // height 20 is 40 wide. A sprite of zero height is taken as square.
            float w = layout.fontHeight * (s.y > 0 ? s.x / s.y : 1.0f);
            placeWord(w);
            // x is read only after placeWord, which may have wrapped and reset it.
            layout.lines.back().pieces.push_back({&run, {}, sprite, x, w});
            x += w;
            layout.lines.back().width = x;
            continue;
        }
        const std::string& s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                newLine();
                ++i;
                continue;
            }
            size_t j = i;
            if (s[i] == ' ') {
                while (j < s.size() && s[j] == ' ') {
                    ++j;
                }
                std::string spaces = s.substr(i, j - i);
                pendingWidth += Measure(spaces, pixelSize, bold);
                pendingSpaces.emplace_back(&run, std::move(spaces));
            } else {
                // Scanning bytes is fine for UTF-8, since a space or newline byte never occurs
                // inside a multi-byte character.
                while (j < s.size() && s[j] != ' ' && s[j] != '\n') {
                    ++j;
                }
                std::string word = s.substr(i, j - i);
                float w = Measure(word, pixelSize, bold);
                placeWord(w);
                appendText(&run, word, w);
            }
            i = j;
        }
    }
    return layout;
}

// The cache owns the texture; callers must not destroy it or hold it across frames, as EndFrame
// may free it. Failures and empty strings are stored too, with a null texture.
SdlText::Texture SdlText::Get(const std::string& text, int pixelSize, SDL_Color color, bool bold) {
    std::string key = Key(text, pixelSize, bold);
    key.append({'\x1f', static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b),
                static_cast<char>(color.a)});
    if (auto it = _textures.find(key); it != _textures.end()) {
        it->second.lastUsed = _frame;
        return it->second.tex;
    }
    Texture tex;
    TTF_Font* font = Font(pixelSize, bold);
    if (font && !text.empty()) {
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color)) {
            tex.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            tex.width = surface->w;
            tex.height = surface->h;
            SDL_FreeSurface(surface);
            if (tex.texture) {
                SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
            }
        }
    }
    _textures.emplace(std::move(key), Entry{tex, _frame});
    return tex;
}

void SdlText::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) {
        return;
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        // Sweeps run every 60 frames, so an unused entry lasts 61 to 120 frames: last used at 59
        // it goes at 120, last used at 60 it stays until 180.
        if (it->second.lastUsed + kEvictAfterFrames < _frame) {
            SDL_DestroyTexture(it->second.tex.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
