#include "engine/backend/sdl/SdlCanvasPainter.h"

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kCircleSegments = 48;

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The outline of a shape inside r, shrunk by inset, always with the same number of
// points for the same shape and radius, so that two of them make a ring.
void Perimeter(const Sprite* sprite, Rect r, float inset, std::vector<Vector2>& out) {
    out.clear();
    float x0 = r.xMin() + inset, x1 = r.xMax() - inset;
    float y0 = r.yMin() + inset, y1 = r.yMax() - inset;
    if (x1 < x0) {
        x0 = x1 = (x0 + x1) * 0.5f;
    }
    if (y1 < y0) {
        y0 = y1 = (y0 + y1) * 0.5f;
    }
    SpriteShape shape = sprite ? sprite->shape() : SpriteShape::Rectangle;
    if (shape == SpriteShape::Circle) {
        Vector2 c{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
        float rx = (x1 - x0) * 0.5f, ry = (y1 - y0) * 0.5f;
        for (int i = 0; i < kCircleSegments; ++i) {
            float a = 2.0f * Mathf::PI * static_cast<float>(i) / kCircleSegments;
            out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
        }
        return;
    }
    float outerRadius = shape == SpriteShape::RoundedRectangle ? sprite->cornerRadius() : 0.0f;
    outerRadius = std::clamp(outerRadius, 0.0f, std::min(r.width, r.height) * 0.5f);
    if (outerRadius <= 0.0f) {
        out = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        return;
    }
    float radius = std::clamp(outerRadius - inset, 0.0f, std::min(x1 - x0, y1 - y0) * 0.5f);
    int steps = std::clamp(static_cast<int>(outerRadius / 3.0f), 3, 12);
    const Vector2 centres[4] = {{x1 - radius, y0 + radius},
                                {x1 - radius, y1 - radius},
                                {x0 + radius, y1 - radius},
                                {x0 + radius, y0 + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = -90.0f + 90.0f * static_cast<float>(corner);
        for (int i = 0; i <= steps; ++i) {
            float a = (start + 90.0f * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
            out.push_back(
                {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
}

} // namespace

SDL_Vertex SdlCanvasPainter::ToScreen(Vector2 local, SDL_Color c, const Matrix4x4& m) const {
    Vector3 w = m.MultiplyPoint3x4({local.x, local.y, 0});
    SDL_Vertex v;
    v.position = {w.x, _height - w.y};
    v.color = c;
    v.tex_coord = {0, 0};
    return v;
}

void SdlCanvasPainter::AddPolygonFill(const std::vector<Vector2>& ring, Vector2 centre, SDL_Color c,
                                      const Matrix4x4& m) {
    SDL_Vertex mid = ToScreen(centre, c, m);
    for (size_t i = 0; i < ring.size(); ++i) {
        _batch.push_back(mid);
        _batch.push_back(ToScreen(ring[i], c, m));
        _batch.push_back(ToScreen(ring[(i + 1) % ring.size()], c, m));
    }
}

void SdlCanvasPainter::AddRing(const std::vector<Vector2>& outer, const std::vector<Vector2>& inner,
                               SDL_Color c, const Matrix4x4& m) {
    for (size_t i = 0; i < outer.size(); ++i) {
        size_t j = (i + 1) % outer.size();
        SDL_Vertex o0 = ToScreen(outer[i], c, m), o1 = ToScreen(outer[j], c, m);
        SDL_Vertex i0 = ToScreen(inner[i], c, m), i1 = ToScreen(inner[j], c, m);
        _batch.insert(_batch.end(), {o0, o1, i1, o0, i1, i0});
    }
}

void SdlCanvasPainter::AddShape(const Sprite* sprite, Rect r, Color tint, const Matrix4x4& m) {
    Color fill = sprite ? sprite->fillColor() * tint : tint;
    float outline = sprite ? std::min(sprite->outlineWidth(), std::min(r.width, r.height) * 0.5f) : 0.0f;
    Perimeter(sprite, r, 0.0f, _outer);
    if (outline > 0.0f) {
        Perimeter(sprite, r, outline, _inner);
        Color line = sprite->outlineColor() * tint;
        if (line.a > 0.0f) {
            AddRing(_outer, _inner, ToSdl(line), m);
        }
    }
    if (fill.a > 0.0f) {
        AddPolygonFill(outline > 0.0f ? _inner : _outer, r.center(), ToSdl(fill), m);
    }
}

void SdlCanvasPainter::DrawImage(const Image& image) {
    RectTransform* rt = image.rectTransform();
    Color tint = image.DisplayColor();
    if (!rt || tint.a <= 0.0f) {
        return;
    }
    AddShape(image.sprite(), rt->rect(), tint, rt->localToWorldMatrix());
}

void SdlCanvasPainter::DrawText(const Text& text) {
    RectTransform* rt = text.rectTransform();
    if (!rt || text.Runs().empty() || text.DisplayColor().a <= 0.0f) {
        return;
    }
    int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize())));
    Rect r = rt->rect();
    SdlText::Layout layout = _text.LayOut(text.Runs(), pixelSize, r.width);
    if (layout.lines.empty()) {
        return;
    }
    const Matrix4x4 m = rt->localToWorldMatrix();
    float block = layout.lineHeight * static_cast<float>(layout.lines.size() - 1) + layout.fontHeight;
    int v = VerticalPart(text.alignment());
    float top = v == 0 ? r.yMax() : (v == 1 ? r.center().y + block * 0.5f : r.yMin() + block);
    int h = HorizontalPart(text.alignment());
    for (const SdlText::Line& line : layout.lines) {
        float left = h == 0 ? r.xMin() : (h == 1 ? r.center().x - line.width * 0.5f : r.xMax() - line.width);
        for (const SdlText::Piece& piece : line.pieces) {
            Color c = text.RunColor(*piece.run);
            if (c.a <= 0.0f) {
                continue;
            }
            float x = left + piece.x;
            if (piece.sprite) {
                AddShape(piece.sprite, {x, top - layout.fontHeight, piece.width, layout.fontHeight}, c, m);
                continue;
            }
            SdlText::Texture tex = _text.Get(piece.text, pixelSize);
            if (!tex.texture) {
                continue;
            }
            Flush();
            SDL_Color sc = ToSdl(c);
            float w = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
            SDL_Vertex q[4] = {ToScreen({x, top}, sc, m), ToScreen({x + w, top}, sc, m),
                               ToScreen({x + w, top - th}, sc, m), ToScreen({x, top - th}, sc, m)};
            q[0].tex_coord = {0, 0};
            q[1].tex_coord = {1, 0};
            q[2].tex_coord = {1, 1};
            q[3].tex_coord = {0, 1};
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(_renderer, tex.texture, q, 4, indices, 6);
        }
        top -= layout.lineHeight;
    }
}

void SdlCanvasPainter::Flush() {
    if (!_batch.empty()) {
        SDL_RenderGeometry(_renderer, nullptr, _batch.data(), static_cast<int>(_batch.size()), nullptr, 0);
        _batch.clear();
    }
}

void SdlCanvasPainter::Draw(Application& app, int, int height) {
    _height = static_cast<float>(height);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : UISystem::Of(app).SortedCanvases()) {
        graphics.clear();
        UISystem::CollectGraphics(*canvas, graphics);
        for (Graphic* g : graphics) {
            if (auto* image = dynamic_cast<Image*>(g)) {
                DrawImage(*image);
            } else if (auto* text = dynamic_cast<Text*>(g)) {
                DrawText(*text);
            }
        }
    }
    Flush();
    _text.EndFrame();
}

} // namespace engine
