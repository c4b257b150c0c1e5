#include "engine/backend/sdl/SdlCanvasPainter.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoleCover.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

void SdlCanvasPainter::AddPolygonFill(const std::vector<Vector2>& ring, SDL_Color c, const Matrix4x4& m) {
    const size_t n = ring.size();
    if (n < 3) {
        return;
    }
    Begin(c);
    // A zigzag strip down from the top point: thin triangles across the shape keep the
    // software rasteriser's bounding boxes small, unlike a fan from the centre.
    size_t top = 0;
    for (size_t i = 1; i < n; ++i) {
        if (ring[i].y > ring[top].y) {
            top = i;
        }
    }
    _strip.clear();
    _strip.push_back(ToScreen(ring[top], c, m));
    for (size_t k = 1; _strip.size() < n; ++k) {
        _strip.push_back(ToScreen(ring[(top + k) % n], c, m));
        if (_strip.size() < n) {
            _strip.push_back(ToScreen(ring[(top + n - k) % n], c, m));
        }
    }
    for (size_t k = 0; k + 2 < n; ++k) {
        _batch.insert(_batch.end(), {_strip[k], _strip[k + 1], _strip[k + 2]});
    }
}

void SdlCanvasPainter::AddRing(const std::vector<Vector2>& outer, const std::vector<Vector2>& inner,
                               SDL_Color c, const Matrix4x4& m) {
    Begin(c);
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
    Color line = sprite ? sprite->outlineColor() * tint : Color::clear();
    Perimeter(sprite, r, 0.0f, _outer);
    if (outline > 0.0f) {
        Perimeter(sprite, r, outline, _inner);
    }
    // Upright shapes (no rotation) go as pixel rows through the renderer's rectangle fill,
    // which the software renderer does many times faster than triangles.
    if (m(0, 1) == 0.0f && m(1, 0) == 0.0f) {
        if (outline > 0.0f && line.a > 0.0f) {
            AddSpans(_outer, &_inner, ToSdl(line), m);
        }
        if (fill.a > 0.0f) {
            AddSpans(outline > 0.0f ? _inner : _outer, nullptr, ToSdl(fill), m);
        }
        return;
    }
    if (outline > 0.0f && line.a > 0.0f) {
        AddRing(_outer, _inner, ToSdl(line), m);
    }
    if (fill.a > 0.0f) {
        AddPolygonFill(outline > 0.0f ? _inner : _outer, ToSdl(fill), m);
    }
}

void SdlCanvasPainter::AddSpans(const std::vector<Vector2>& ring, const std::vector<Vector2>* hole,
                                SDL_Color c, const Matrix4x4& m) {
    auto toScreen = [&](const std::vector<Vector2>& in, std::vector<SDL_FPoint>& out) {
        out.clear();
        for (Vector2 p : in) {
            out.push_back(ToScreen(p, c, m).position);
        }
    };
    // The pixels whose centres lie inside the convex polygon on row y, as [x0, x1).
    auto span = [](const std::vector<SDL_FPoint>& poly, float y, int& x0, int& x1) {
        float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
        for (size_t i = 0; i < poly.size(); ++i) {
            SDL_FPoint p = poly[i], q = poly[(i + 1) % poly.size()];
            if ((p.y - y) * (q.y - y) > 0.0f || p.y == q.y) {
                continue;
            }
            float x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (lo > hi) {
            return false;
        }
        x0 = static_cast<int>(std::ceil(lo - 0.5f));
        x1 = static_cast<int>(std::floor(hi - 0.5f)) + 1;
        return x1 > x0;
    };
    toScreen(ring, _ringPoints);
    if (hole) {
        toScreen(*hole, _holePoints);
    }
    float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
    for (SDL_FPoint p : _ringPoints) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (!(top < bottom)) {
        return;
    }
    Flush();
    _rects.clear();
    for (int row = static_cast<int>(std::ceil(top - 0.5f)); static_cast<float>(row) + 0.5f <= bottom; ++row) {
        float y = static_cast<float>(row) + 0.5f;
        int a = 0, b = 0;
        if (!span(_ringPoints, y, a, b)) {
            continue;
        }
        int ha = 0, hb = 0;
        if (hole && span(_holePoints, y, ha, hb)) {
            // A hole reaching past the ring cuts only what lies inside it.
            ha = std::clamp(ha, a, b);
            hb = std::clamp(hb, a, b);
            if (ha > a) {
                _rects.push_back(
                    {static_cast<float>(a), static_cast<float>(row), static_cast<float>(ha - a), 1});
            }
            if (b > hb) {
                _rects.push_back(
                    {static_cast<float>(hb), static_cast<float>(row), static_cast<float>(b - hb), 1});
            }
            continue;
        }
        // Rows of the same extent merge into one rectangle.
        if (!_rects.empty() && _rects.back().x == static_cast<float>(a) &&
            _rects.back().w == static_cast<float>(b - a) &&
            _rects.back().y + _rects.back().h == static_cast<float>(row)) {
            _rects.back().h += 1;
        } else {
            _rects.push_back({static_cast<float>(a), static_cast<float>(row), static_cast<float>(b - a), 1});
        }
    }
    if (!_rects.empty()) {
        SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectsF(_renderer, _rects.data(), static_cast<int>(_rects.size()));
    }
}

void SdlCanvasPainter::DrawImage(const Image& image) {
    RectTransform* rt = image.rectTransform();
    Color tint = image.DisplayColor();
    if (!rt || tint.a <= 0.0f) {
        return;
    }
    const Rect r = rt->rect();
    const Matrix4x4 m = rt->localToWorldMatrix();
    const Sprite* sprite = image.sprite();
    AddShape(sprite, r, tint, m);
    if (!sprite) {
        return;
    }
    for (const SpriteLayer& layer : sprite->layers()) {
        Sprite part("", layer.shape, layer.fill);
        part.SetCornerRadius(layer.cornerRadius * std::min(r.width, r.height));
        Rect area{r.x + layer.min.x * r.width, r.y + layer.min.y * r.height,
                  (layer.max.x - layer.min.x) * r.width, (layer.max.y - layer.min.y) * r.height};
        AddShape(&part, area, tint, m);
    }
}

void SdlCanvasPainter::DrawCover(const HoleCover& cover) {
    Color c = cover.DisplayColor();
    Rect area = cover.CoverRect();
    if (c.a <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    // Both outlines are in world units, so they go through an identity transform.
    Rect hole = cover.HoleRect();
    Sprite shape("", cover.shape() == HoleShape::Circle ? SpriteShape::Circle : SpriteShape::Rectangle);
    _outer = {{area.xMin(), area.yMin()},
              {area.xMax(), area.yMin()},
              {area.xMax(), area.yMax()},
              {area.xMin(), area.yMax()}};
    bool hasHole = hole.width > 0.0f && hole.height > 0.0f;
    if (hasHole) {
        Perimeter(&shape, hole, 0.0f, _inner);
    }
    AddSpans(_outer, hasHole ? &_inner : nullptr, ToSdl(c), Matrix4x4::identity());
}

void SdlCanvasPainter::DrawText(const Text& text) {
    RectTransform* rt = text.rectTransform();
    if (!rt || text.Runs().empty() || text.DisplayColor().a <= 0.0f) {
        return;
    }
    // The font is rendered at its size on the screen (a scaled canvas scales the text) and
    // laid out in screen pixels; positions go back to local units through the scale.
    const Matrix4x4 m = rt->localToWorldMatrix();
    float scale = Vector3{m(0, 0), m(1, 0), m(2, 0)}.magnitude();
    if (!(scale > 0.0f)) {
        return;
    }
    int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize() * scale)));
    Rect r = rt->rect();
    SdlText::Layout layout = _text.LayOut(text.Runs(), pixelSize, r.width * scale, text.bold());
    // A text never spills out of its rectangle: when a word is wider than it or the wrapped
    // lines are taller, the font shrinks until they fit.
    auto fits = [&](const SdlText::Layout& l) {
        if (l.lines.empty() || r.width <= 0.0f || r.height <= 0.0f) {
            return true;
        }
        float widest = 0.0f;
        for (const SdlText::Line& line : l.lines) {
            widest = std::max(widest, line.width);
        }
        const float block = l.lineHeight * static_cast<float>(l.lines.size() - 1) + l.fontHeight;
        return widest <= r.width * scale + 0.5f && block <= r.height * scale + 0.5f;
    };
    if (!fits(layout)) {
        // The largest size that fits, found by halving the range.
        int lo = 1, hi = pixelSize - 1;
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (fits(_text.LayOut(text.Runs(), mid, r.width * scale, text.bold()))) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        pixelSize = lo;
        layout = _text.LayOut(text.Runs(), pixelSize, r.width * scale, text.bold());
    }
    if (layout.lines.empty()) {
        return;
    }
    const float toLocal = 1.0f / scale;
    const float fontHeight = layout.fontHeight * toLocal;
    const float lineHeight = layout.lineHeight * toLocal;
    float block = lineHeight * static_cast<float>(layout.lines.size() - 1) + fontHeight;
    int v = VerticalPart(text.alignment());
    float top = v == 0 ? r.yMax() : (v == 1 ? r.center().y + block * 0.5f : r.yMin() + block);
    int h = HorizontalPart(text.alignment());
    for (const SdlText::Line& line : layout.lines) {
        float width = line.width * toLocal;
        float left = h == 0 ? r.xMin() : (h == 1 ? r.center().x - width * 0.5f : r.xMax() - width);
        for (const SdlText::Piece& piece : line.pieces) {
            Color c = text.RunColor(*piece.run);
            if (c.a <= 0.0f) {
                continue;
            }
            float x = left + piece.x * toLocal;
            if (piece.sprite) {
                AddShape(piece.sprite, {x, top - fontHeight, piece.width * toLocal, fontHeight}, c, m);
                continue;
            }
            SDL_Color sc = ToSdl(c);
            // The texture carries the colour, so drawing only blends (the fastest blit).
            SdlText::Texture tex = _text.Get(piece.text, pixelSize, {sc.r, sc.g, sc.b, 255}, text.bold());
            if (!tex.texture) {
                continue;
            }
            Flush();
            sc = {255, 255, 255, sc.a};
            float w = static_cast<float>(tex.width) * toLocal, th = static_cast<float>(tex.height) * toLocal;
            SDL_Vertex q[4] = {ToScreen({x, top}, sc, m), ToScreen({x + w, top}, sc, m),
                               ToScreen({x + w, top - th}, sc, m), ToScreen({x, top - th}, sc, m)};
            // Upright text goes through the renderer's blit, much faster in software than
            // textured geometry; turned text needs the geometry.
            if (q[0].position.y == q[1].position.y && q[0].position.x == q[3].position.x) {
                SDL_SetTextureAlphaMod(tex.texture, sc.a);
                SDL_FRect dst{std::min(q[0].position.x, q[2].position.x),
                              std::min(q[0].position.y, q[2].position.y),
                              std::fabs(q[2].position.x - q[0].position.x),
                              std::fabs(q[2].position.y - q[0].position.y)};
                SDL_RendererFlip flip = static_cast<SDL_RendererFlip>(
                    (q[2].position.x < q[0].position.x ? SDL_FLIP_HORIZONTAL : 0) |
                    (q[2].position.y < q[0].position.y ? SDL_FLIP_VERTICAL : 0));
                if (flip == SDL_FLIP_NONE) {
                    SDL_RenderCopyF(_renderer, tex.texture, nullptr, &dst);
                } else {
                    SDL_RenderCopyExF(_renderer, tex.texture, nullptr, &dst, 0.0, nullptr, flip);
                }
                continue;
            }
            q[0].tex_coord = {0, 0};
            q[1].tex_coord = {1, 0};
            q[2].tex_coord = {1, 1};
            q[3].tex_coord = {0, 1};
            const int indices[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(_renderer, tex.texture, q, 4, indices, 6);
        }
        top -= lineHeight;
    }
}

void SdlCanvasPainter::Flush() {
    if (!_batch.empty()) {
        SDL_SetRenderDrawBlendMode(_renderer, _batchOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(_renderer, nullptr, _batch.data(), static_cast<int>(_batch.size()), nullptr, 0);
        _batch.clear();
    }
}

void SdlCanvasPainter::Begin(SDL_Color c) {
    // The software renderer blends through a temporary surface per triangle, so opaque
    // shapes go in batches drawn without blending.
    bool opaque = c.a == 255;
    if (opaque != _batchOpaque) {
        Flush();
        _batchOpaque = opaque;
    }
}

void SdlCanvasPainter::Draw(Application& app, int, int height) {
    _height = static_cast<float>(height);
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : UISystem::Of(app.services()).SortedCanvases()) {
        graphics.clear();
        UISystem::CollectGraphics(*canvas, graphics);
        for (Graphic* g : graphics) {
            if (auto* image = dynamic_cast<Image*>(g)) {
                DrawImage(*image);
            } else if (auto* cover = dynamic_cast<HoleCover*>(g)) {
                DrawCover(*cover);
            } else if (auto* text = dynamic_cast<Text*>(g)) {
                DrawText(*text);
            }
        }
    }
    Flush();
    _text.EndFrame();
}

} // namespace engine
