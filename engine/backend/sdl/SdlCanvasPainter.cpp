/*
 * Draws the application's UI graphics with an SDL renderer: upright shapes as pixel rows, turned
 * ones as triangles, and groups under a CachedPicture as one stored picture. A frame runs Prepare,
 * then Draw for one or more ranges, then EndFrame. Prepare collects the graphics in drawing order,
 * drops those hidden under opaque rectangles and writes each one's look down as 32-bit words,
 * which Unchanged, Kept and DrawPicture compare to find what can be used again. Triangles wait in
 * _batch, so the other ways of drawing flush it first to keep the order. Indices given to Draw and
 * Keep count from _first.
 */
#include "engine/backend/sdl/SdlCanvasPainter.h"

#include "engine/backend/sdl/SdlDirectFill.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CachedPicture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoleCover.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace engine {

namespace {

// Corners of the polygon that stands for a circle or an ellipse.
constexpr int kCircleSegments = 48;

// Clamped first, so that a value outside 0 to 1 cannot wrap around in 8 bits; 0.5 gives 128.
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
    // An inset over half the side would turn the shape inside out, so both sides meet in the
    // middle instead: 0 to 10 with an inset of 6 gives 6 and 4, and both become 5.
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
    // More than half the shorter side would make neighbouring corners overlap.
    outerRadius = std::clamp(outerRadius, 0.0f, std::min(r.width, r.height) * 0.5f);
    if (outerRadius <= 0.0f) {
        out = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        return;
    }
    // The inner radius shrinks by the inset, which leaves the corner's centre in place and the
    // ring evenly wide: radius 12 with an inset of 4 gives 8, and the centre is 4 + 8 = 12 from
    // the outer edge either way.
    float radius = std::clamp(outerRadius - inset, 0.0f, std::min(x1 - x0, y1 - y0) * 0.5f);
    // Counted from the outer radius, which does not depend on the inset, so both rings of an
    // outline get the same number of points. Radius 30 gives 10 steps, 11 points a corner and 44
    // in all.
    int steps = std::clamp(static_cast<int>(outerRadius / 3.0f), 3, 12);
    const Vector2 centres[4] = {{x1 - radius, y0 + radius},
                                {x1 - radius, y1 - radius},
                                {x0 + radius, y1 - radius},
                                {x0 + radius, y0 + radius}};
    // The corners go counter-clockwise from the bottom right, where y is up, and each sweeps 90
    // degrees: -90 to 0, 0 to 90, and so on. The points therefore run round the shape without
    // crossing.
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

// Edge i runs from point i to the next, the last one back to point 0. Sorted by their upper ends,
// the edges can be taken in one after another as the rows go down. Start has to run again for each
// new polygon.
void SdlCanvasPainter::EdgeSweep::Start(const std::vector<SDL_FPoint>& poly) {
    const size_t n = poly.size();
    order.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        order[i] = i;
    }
    auto top = [&](uint32_t i) { return std::min(poly[i].y, poly[(i + 1) % n].y); };
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return top(a) < top(b); });
    next = 0;
    active.clear();
}

// Gives the edges whose extent in y includes y, those that only touch it too. Edges come in once
// and are dropped for good when they end above y, so calls must go down the screen: a smaller y
// than before would miss edges. The list belongs to the sweep and changes with the next call.
const std::vector<uint32_t>& SdlCanvasPainter::EdgeSweep::Reach(const std::vector<SDL_FPoint>& poly,
                                                                float y) {
    const size_t n = poly.size();
    while (next < n && std::min(poly[order[next]].y, poly[(order[next] + 1) % n].y) <= y) {
        active.push_back(order[next++]);
    }
    std::erase_if(active, [&](uint32_t i) { return std::max(poly[i].y, poly[(i + 1) % n].y) < y; });
    return active;
}

// World y runs up and screen y down, so y is flipped by _height: at a height of 1920, world y 1500
// is screen y 420. DrawImages swaps _height while it draws into a picture.
SDL_Vertex SdlCanvasPainter::ToScreen(Vector2 local, SDL_Color c, const Matrix4x4& m) const {
    Vector3 w = m.MultiplyPoint3x4({local.x, local.y, 0});
    SDL_Vertex v;
    v.position = {w.x, _height - w.y};
    v.color = c;
    v.tex_coord = {0, 0};
    return v;
}

// The ring must be convex. Its n points give n - 2 triangles; fewer than three points draw
// nothing.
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
    // Points are taken in turn from both sides of the top one. Six points with the top at 0 come
    // in the order 0, 1, 5, 2, 4, 3, and each three neighbours in that order make a triangle.
    for (size_t k = 1; _strip.size() < n; ++k) {
        _strip.push_back(ToScreen(ring[(top + k) % n], c, m));
        // With an even number of points both sides end at the same last point, which this test
        // keeps from being added twice.
        if (_strip.size() < n) {
            _strip.push_back(ToScreen(ring[(top + n - k) % n], c, m));
        }
    }
    for (size_t k = 0; k + 2 < n; ++k) {
        _batch.insert(_batch.end(), {_strip[k], _strip[k + 1], _strip[k + 2]});
    }
}

// Both rings must have the same number of points in the same order, as Perimeter makes them for
// one shape at two insets. Each step along the ring gives a four-sided piece made of two
// triangles.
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

// Draws the outline and the fill of one sprite, or a plain rectangle in the tint without one. The
// fill ends where the outline begins, so see-through colours are not laid over each other along
// the edge.
void SdlCanvasPainter::AddShape(const Sprite* sprite, Rect r, Color tint, const Matrix4x4& m) {
    Color fill = sprite ? sprite->fillColor() * tint : tint;
    // At half the shorter side the outline already covers the whole shape.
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

// Both polygons must be convex, because a row is taken as one run from its leftmost to its
// rightmost crossing. Unlike the triangle routes this one draws at once instead of adding to the
// batch. The hole may be null.
void SdlCanvasPainter::AddSpans(const std::vector<Vector2>& ring, const std::vector<Vector2>* hole,
                                SDL_Color c, const Matrix4x4& m) {
    auto toScreen = [&](const std::vector<Vector2>& in, std::vector<SDL_FPoint>& out) {
        out.clear();
        for (Vector2 p : in) {
            out.push_back(ToScreen(p, c, m).position);
        }
    };
    // The pixels whose centres lie inside the convex polygon on row y, as [x0, x1); rows
    // come in order, so only the edges that reach the row are looked at.
    auto span = [](const std::vector<SDL_FPoint>& poly, EdgeSweep& sweep, float y, int& x0, int& x1) {
        float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
        for (uint32_t i : sweep.Reach(poly, y)) {
            SDL_FPoint p = poly[i], q = poly[(i + 1) % poly.size()];
            // The product is positive when both ends lie on the same side of the row. A level edge
            // has no single crossing and would divide by zero; its ends also belong to the edges
            // beside it, which give the crossings.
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
        // A pixel counts when its centre lies from lo to hi: 2.3 and 5.6 give x0 = ceil(1.8) = 2
        // and x1 = floor(5.1) + 1 = 6, the pixels 2 to 5. A run too thin to hold a centre gives
        // nothing.
        x0 = static_cast<int>(std::ceil(lo - 0.5f));
        x1 = static_cast<int>(std::floor(hi - 0.5f)) + 1;
        return x1 > x0;
    };
    toScreen(ring, _ringPoints);
    _ringSweep.Start(_ringPoints);
    if (hole) {
        toScreen(*hole, _holePoints);
        _holeSweep.Start(_holePoints);
    }
    float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
    for (SDL_FPoint p : _ringPoints) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Also ends here for an empty ring, whose top and bottom still hold their starting values.
    if (!(top < bottom)) {
        return;
    }
    // The waiting triangles were asked for earlier and belong under these rows.
    Flush();
    _rects.clear();
    int first = static_cast<int>(std::ceil(top - 0.5f));
    // Rows outside the clipping area, or outside the band of a picture being made, would not
    // be drawn.
    if (_clipped) {
        first = std::max(first, _clip.y);
        // The bottom is compared with row centres: a clipping area that ends at 100 gives 99.5, so
        // row 99 is the last one drawn.
        bottom = std::min(bottom, static_cast<float>(_clip.y + _clip.h) - 0.5f);
    }
    first = std::max(first, _bandTop);
    bottom = std::min(bottom, static_cast<float>(_bandBottom) - 0.5f);
    for (int row = first; static_cast<float>(row) + 0.5f <= bottom; ++row) {
        float y = static_cast<float>(row) + 0.5f;
        int a = 0, b = 0;
        if (!span(_ringPoints, _ringSweep, y, a, b)) {
            continue;
        }
        int ha = 0, hb = 0;
        // A row through the hole leaves a piece on each side: 10 to 50 with a hole from 14 to 46
        // gives 10 to 14 and 46 to 50. Rows above and below the hole go on as full runs.
        if (hole && span(_holePoints, _holeSweep, y, ha, hb)) {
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
            // Rows come from the top down, so only the last rectangle can grow. An upright plain
            // rectangle ends up as a single one, however tall it is.
            _rects.back().h += 1;
        } else {
            _rects.push_back({static_cast<float>(a), static_cast<float>(row), static_cast<float>(b - a), 1});
        }
    }
    if (!_rects.empty()) {
        SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_Rect clip;
        // Only see-through colours are tried on the surface directly; without a surface the
        // renderer fills the rectangles.
        SDL_Surface* surface = c.a == 255 ? nullptr : DrawnSurface(_renderer, clip);
        if (surface) {
            // What was asked to be drawn before goes first.
            SDL_RenderFlush(_renderer);
            // When this returns false the renderer fills the same rectangles below.
            if (BlendRects(*surface, clip, _rects.data(), _rects.size(), c)) {
                return;
            }
        }
        SDL_RenderFillRectsF(_renderer, _rects.data(), static_cast<int>(_rects.size()));
    }
}

void SdlCanvasPainter::DrawImage(const Image& image) {
    if (RectTransform* rt = image.rectTransform()) {
        DrawImage(image, rt->localToWorldMatrix());
    }
}

// The matrix takes the image's own rectangle to where it is drawn: its world matrix for the
// screen, or a place within a stored picture when DrawImages calls this.
void SdlCanvasPainter::DrawImage(const Image& image, const Matrix4x4& m) {
    RectTransform* rt = image.rectTransform();
    Color tint = image.DisplayColor();
    if (!rt || tint.a <= 0.0f) {
        return;
    }
    const Rect r = rt->rect();
    const Sprite* sprite = image.sprite();
    AddShape(sprite, r, tint, m);
    if (!sprite) {
        return;
    }
    // Layers lie over the sprite in their stored order and take the same tint. Their corners are
    // fractions of the image's rectangle and their corner radius a fraction of its shorter side: a
    // layer from 0.25 to 0.75 on an image 200 wide starts 50 in and is 100 wide.
    for (const SpriteLayer& layer : sprite->layers()) {
        Sprite part("", layer.shape, layer.fill);
        part.SetCornerRadius(layer.cornerRadius * std::min(r.width, r.height));
        Rect area{r.x + layer.min.x * r.width, r.y + layer.min.y * r.height,
                  (layer.max.x - layer.min.x) * r.width, (layer.max.y - layer.min.y) * r.height};
        AddShape(&part, area, tint, m);
    }
}

// The images of one object drawn once at its present scale but not turned. It is held as a
// texture, or under the software renderer as a palette with indices, or as both.
struct SdlCanvasPainter::Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    // Where the object's origin lies in the texture, in pixels from its bottom-left.
    Vector2 origin;
    // The look it was drawn for.
    std::vector<uint32_t> words;
    // The frame of the last DrawPicture; EndFrame drops the picture after 120 frames without one.
    uint64_t lastUsed = 0;
    // With the software renderer: its pixels as indices into its colours, and the picture
    // turned into a texture that stays from frame to frame (the renderer's own rotated copy
    // makes a new one each time).
    std::vector<uint8_t> indices;
    // Index 0 is the clear pixel. An empty palette means that the indices cannot be used.
    std::vector<uint32_t> palette;
    SDL_Texture* turned = nullptr;
    // Side of the square texture above, 0 when there is none.
    int turnedSize = 0;
    // How far from the object's origin its farthest pixel lies.
    float reach = 0;
    // Runs while the renderer that made the textures still exists, as the painter goes before it.
    ~Picture() {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
        if (turned) {
            SDL_DestroyTexture(turned);
        }
    }
};

SdlCanvasPainter::SdlCanvasPainter(SDL_Renderer* renderer) : _renderer(renderer), _text(renderer) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Draws the picture turned about the origin, given in screen pixels from the bottom left, with c
// and s the cosine and sine of the turn. It goes over the screen pixels and looks up the picture's
// pixel under each, so the result has no gaps. False means that nothing was drawn and the caller
// has to use the renderer's rotated copy; a picture wholly off the screen gives true.
bool SdlCanvasPainter::DrawTurned(Picture& picture, Vector2 origin, float c, float s) {
    const int w = picture.width, h = picture.height;
    if (picture.palette.empty() ||
        picture.indices.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
        return false;
    }
    // Nothing of the picture lies farther than its reach from the object's origin: only
    // the screen pixels within that circle are looked at.
    const float reach = picture.reach;
    // The circle's box, widened to whole pixels and cut to the screen: a centre at x = 100 with a
    // reach of 30.5 gives the columns 69 to 131, the last one not included.
    const int bx0 = std::max(0, static_cast<int>(std::floor(origin.x - reach)));
    const int bx1 = std::min(_width, static_cast<int>(std::ceil(origin.x + reach)));
    const float top = _height - origin.y;
    const int by0 = std::max(0, static_cast<int>(std::floor(top - reach)));
    const int by1 = std::min(static_cast<int>(_height), static_cast<int>(std::ceil(top + reach)));
    if (bx1 <= bx0 || by1 <= by0) {
        return true;
    }
    const int bw = bx1 - bx0, bh = by1 - by0;
    // Each screen pixel takes the picture's pixel under its centre (nearest, as the
    // renderer's rotated copy does), stepped along the row in 16.16 fixed point. The
    // picture's point (u, v) is from its top-left corner, v down.
    const float ox = picture.origin.x, oy = static_cast<float>(h) - picture.origin.y;
    constexpr float one = 65536.0f;
    // One column to the right on the screen moves by (c, s) in the picture. At 30 degrees that is
    // (0.866, 0.5), or 56756 and 32768 in fixed point.
    const auto du = static_cast<int32_t>(std::lround(c * one)),
               dv = static_cast<int32_t>(std::lround(s * one));
    const uint8_t* in = picture.indices.data();
    const uint32_t* colours = picture.palette.data();
    // The columns [from, to) of row y of the area that the circle reaches, and the row's
    // height over the circle's centre.
    auto chord = [&](int y, int& from, int& to) {
        const float dy = (_height - static_cast<float>(by0 + y) - 0.5f) - origin.y;
        const float half = reach * reach - dy * dy;
        from = bw;
        to = 0;
        if (half > 0.0f) {
            const float along = std::sqrt(half);
            // Half the chord's length comes from Pythagoras: a reach of 50 on a row 30 from the
            // centre gives 40. One more column on either side covers the rounding.
            from = std::max(0, static_cast<int>(std::floor(origin.x - along)) - 1 - bx0);
            to = std::min(bw, static_cast<int>(std::ceil(origin.x + along)) + 1 - bx0);
        }
        return dy;
    };
    // The picture's point under the centre of column x of a row dy over the circle's centre.
    auto startAt = [&](int x, float dy, int32_t& u, int32_t& v) {
        const float dx = static_cast<float>(bx0 + x) + 0.5f - origin.x;
        // The offset from the centre is turned back by the picture's angle, and the last step
        // flips y, because v runs down.
        u = static_cast<int32_t>(std::lround((ox + c * dx + s * dy) * one));
        v = static_cast<int32_t>(std::lround((oy - (c * dy - s * dx)) * one));
    };
    // Laid straight over the window's pixels where the renderer draws there, as the copy of
    // the turned texture would lay it: no texture to fill and copy.
    SDL_Rect clip;
    SDL_Surface* surface = DrawnSurface(_renderer, clip);
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGB888 && CopyBlendMatchesRenderer()) {
        // SDL may still hold drawing commands in its queue. They must reach the surface first, or
        // they would later be drawn over the pixels written here.
        SDL_RenderFlush(_renderer);
        // The palette is prepared once for each drawing, which leaves a table lookup and a blend
        // for each pixel.
        for (size_t i = 0; i < picture.palette.size(); ++i) {
            _turnBlend[i] = CopyBlend(picture.palette[i]);
        }
        // SDL's clipping does not act on pixels written directly, so rows and columns are cut to
        // the clipping area by hand.
        for (int y = std::max(0, clip.y - by0); y < std::min(bh, clip.y + clip.h - by0); ++y) {
            int from = 0, to = 0;
            const float dy = chord(y, from, to);
            const int first = std::max(from, clip.x - bx0), last = std::min(to, clip.x + clip.w - bx0);
            if (first >= last) {
                continue;
            }
            int32_t u = 0, v = 0;
            startAt(from, dy, u, v);
            // The row is started at the circle's edge and stepped forward to the clipped column.
            // Starting the sum at that column would round differently, and a clipped row could
            // then pick other pixels than a whole one.
            u += (first - from) * du;
            v += (first - from) * dv;
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                    static_cast<ptrdiff_t>(by0 + y) * surface->pitch) +
                        bx0;
            for (int x = first; x < last; ++x, u += du, v += dv) {
                // The shift rounds down for negative values, too, so a point just left of the
                // picture gives -1, which is huge as an unsigned number. One comparison thus
                // checks both ends of the range.
                const auto tx = static_cast<uint32_t>(u >> 16), ty = static_cast<uint32_t>(v >> 16);
                if (tx < static_cast<uint32_t>(w) && ty < static_cast<uint32_t>(h)) {
                    row[x] =
                        _turnBlend[in[static_cast<size_t>(ty) * static_cast<size_t>(w) + tx]].Over(row[x]);
                }
            }
        }
        return true;
    }
    const int size = std::max(bw, bh);
    // Replaced only when it is too small, so a picture that keeps turning uses one texture
    // although its area changes.
    if (!picture.turned || picture.turnedSize < size) {
        if (picture.turned) {
            SDL_DestroyTexture(picture.turned);
        }
        picture.turned =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size, size);
        picture.turnedSize = picture.turned ? size : 0;
        if (!picture.turned) {
            return false;
        }
        SDL_SetTextureBlendMode(picture.turned, SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect area{0, 0, bw, bh};
    void* out = nullptr;
    int pitch = 0;
    // Locked memory need not hold the texture's old pixels, so whatever is copied to the screen
    // later has to be written here, clear pixels included.
    if (SDL_LockTexture(picture.turned, &area, &out, &pitch) != 0) {
        return false;
    }
    // Rows go to the screen in bands, each as wide as the circle there.
    constexpr int kBand = 32;
    // The band's widest extent so far. It starts inverted, so that the first row with any pixels
    // sets both ends.
    int bandFrom = bw, bandTo = 0;
    for (int y = 0; y < bh; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * pitch);
        int from = 0, to = 0;
        const float dy = chord(y, from, to);
        if (from < to) {
            int32_t u = 0, v = 0;
            startAt(from, dy, u, v);
            for (int x = from; x < to; ++x, u += du, v += dv) {
                const auto tx = static_cast<uint32_t>(u >> 16), ty = static_cast<uint32_t>(v >> 16);
                row[x] = tx < static_cast<uint32_t>(w) && ty < static_cast<uint32_t>(h)
                             ? colours[in[static_cast<size_t>(ty) * static_cast<size_t>(w) + tx]]
                             : 0u;
            }
            bandFrom = std::min(bandFrom, from);
            bandTo = std::max(bandTo, to);
        }
        if (y % kBand == kBand - 1 || y == bh - 1) {
            // Rows of the band outside the part it sends are never read.
            const int first = y - y % kBand;
            // How wide the band is becomes known only at its last row. The gaps between each row's
            // own extent and the band's are cleared afterwards.
            for (int r = first; r <= y && bandFrom < bandTo; ++r) {
                auto* line = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) +
                                                         static_cast<ptrdiff_t>(r) * pitch);
                int a = 0, b = 0;
                chord(r, a, b);
                if (a >= b) {
                    std::fill(line + bandFrom, line + bandTo, 0u);
                    continue;
                }
                std::fill(line + bandFrom, line + std::max(bandFrom, a), 0u);
                std::fill(line + std::min(bandTo, b), line + bandTo, 0u);
            }
            _bands.push_back({bandFrom, first, bandTo - bandFrom, y + 1 - first});
            bandFrom = bw;
            bandTo = 0;
        }
    }
    SDL_UnlockTexture(picture.turned);
    // The copies wait until the texture is unlocked, since only then do its new pixels reach the
    // renderer. A band that the circle missed still has its inverted extent and so a negative
    // width, and is skipped.
    for (const SDL_Rect& band : _bands) {
        if (band.w > 0) {
            const SDL_Rect dst{bx0 + band.x, by0 + band.y, band.w, band.h};
            SDL_RenderCopy(_renderer, picture.turned, &band, &dst);
        }
    }
    _bands.clear();
    return true;
}

// Defined here because destroying the stored pictures needs the complete Picture type.
SdlCanvasPainter::~SdlCanvasPainter() = default;

// Draws the images [from, to) under one owner through its stored picture. Their look relative to
// the owner is described first, the picture is made again if that differs from what it holds, and
// then it is laid down at the owner's place and angle. A transform that is not a plain turn with
// an even scale, or a failure on the way, has the images drawn one by one instead.
void SdlCanvasPainter::DrawPicture(const Transform& owner, size_t from, size_t to) {
    const Matrix4x4 g = owner.localToWorldMatrix();
    const float scale = std::sqrt(g(0, 0) * g(0, 0) + g(1, 0) * g(1, 0));
    const float scaleY = std::sqrt(g(0, 1) * g(0, 1) + g(1, 1) * g(1, 1));
    // Only a picture moved, turned in the screen's plane and scaled evenly comes out alike.
    const bool even = scale > 0.0f && std::fabs(scale - scaleY) <= 1e-4f * scale &&
                      std::fabs(g(0, 0) * g(0, 1) + g(1, 0) * g(1, 1)) <= 1e-4f * scale * scale &&
                      g(0, 0) * g(1, 1) - g(1, 0) * g(0, 1) > 0.0f;
    auto oneByOne = [&] {
        for (size_t i = from; i < to; ++i) {
            DrawImage(static_cast<const Image&>(*_graphics[i]));
        }
    };
    if (!even) {
        oneByOne();
        return;
    }
    // The images relative to the object, at the screen's scale: their look in the picture.
    const Matrix4x4 toPicture =
        Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), {scale, scale, 1}) * g.inverse();
    // Rounded to 1/1024, so that the tiny errors left by undoing the object's turn do not look
    // like a change in every frame: 12.00003 and 12 both give 12288.
    auto quantised = [](float v) {
        return static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * 1024.0f)));
    };
    _pictureWords.clear();
    // Describe writes into _words, which already holds this frame's description of all the
    // graphics. The two buffers trade places while the picture is described and trade back after
    // the loop.
    std::swap(_words, _pictureWords);
    for (size_t i = from; i < to; ++i) {
        const auto& image = static_cast<const Image&>(*_graphics[i]);
        const Matrix4x4 m = toPicture * image.rectTransform()->localToWorldMatrix();
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                _words.push_back(quantised(m(r, c)));
            }
        }
        const size_t start = _words.size();
        // Describe starts with 2 words of pointer and 4 of colour, so the matrix takes the words 6
        // to 21. Another order there has to be matched by the numbers below.
        Describe(image);
        // Its world matrix (the 16 words after the pointer and colour) turns with the object.
        _words.erase(_words.begin() + static_cast<std::ptrdiff_t>(start + 6),
                     _words.begin() + static_cast<std::ptrdiff_t>(start + 22));
    }
    std::swap(_words, _pictureWords);
    std::unique_ptr<Picture>& slot = _pictures[&owner];
    if (!slot) {
        slot = std::make_unique<Picture>();
    }
    Picture& picture = *slot;
    picture.lastUsed = _frame;
    // Waiting triangles belong to the present target, which may change below, and lie under this
    // picture.
    Flush();
    // The object's origin on the screen, and the picture turned about it.
    const Vector3 o = g.MultiplyPoint3x4({0, 0, 0});
    // SDL turns clockwise for positive degrees and the scene counter-clockwise, hence the minus:
    // an object turned by 90 degrees has g(0, 0) = 0 and g(1, 0) = scale and gives -90.
    const double angle = -std::atan2(static_cast<double>(g(1, 0)), static_cast<double>(g(0, 0))) * 180.0 /
                         3.14159265358979323846;
    SDL_Texture* const previous = SDL_GetRenderTarget(_renderer);
    // A picture with neither a texture nor a palette has nothing to draw from and is made again
    // even if its look is the same.
    if (picture.words != _pictureWords || (!picture.texture && picture.palette.empty())) {
        float x0 = std::numeric_limits<float>::max(), y0 = x0;
        float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
        for (size_t i = from; i < to; ++i) {
            const auto& image = static_cast<const Image&>(*_graphics[i]);
            const Rect r = image.rectTransform()->rect();
            const Matrix4x4 m = toPicture * image.rectTransform()->localToWorldMatrix();
            for (Vector2 p : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMax(), r.yMin()},
                              Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()}}) {
                const Vector3 q = m.MultiplyPoint3x4({p.x, p.y, 0});
                x0 = std::min(x0, q.x);
                x1 = std::max(x1, q.x);
                y0 = std::min(y0, q.y);
                y1 = std::max(y1, q.y);
            }
        }
        constexpr float margin = 2.0f;
        // Two clear pixels on each side take up the rounding and leave the edges blending into
        // nothing: images 99.5 wide make a picture of ceil(103.5) = 104.
        const int w = static_cast<int>(std::ceil(x1 - x0 + 2 * margin));
        const int h = static_cast<int>(std::ceil(y1 - y0 + 2 * margin));
        // No area leaves nothing to store, and the limit bounds both the texture and the pixel
        // buffers.
        if (!(x1 > x0) || !(y1 > y0) || w > 8192 || h > 8192) {
            oneByOne();
            return;
        }
        picture.origin = {margin - x0, margin - y0};
        const Matrix4x4 place =
            Matrix4x4::TRS({picture.origin.x, picture.origin.y, 0}, Quaternion::identity(), {1, 1, 1}) *
            toPicture;
        // Empty until the picture is complete: a failure further down makes the next frame try
        // again instead of showing half a picture.
        picture.words.clear();
        // Turned by the software renderer, the picture is drawn from its indices alone: it is
        // made a band at a time, and has no texture (made only if it is needed after all).
        if (_software && angle != 0.0 && DrawInBands(picture, w, h, from, to, place)) {
            // DrawInBands has filled the palette and put the old target back, so the step that
            // reads a texture back is skipped.
            picture.words = _pictureWords;
        } else {
            // The texture is drawn into, then given back its own pixels in plain colours.
            if (!picture.texture || picture.width != w || picture.height != h) {
                if (picture.texture) {
                    SDL_DestroyTexture(picture.texture);
                }
                picture.texture =
                    SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
                picture.width = w;
                picture.height = h;
            }
            if (!picture.texture || SDL_SetRenderTarget(_renderer, picture.texture) != 0) {
                oneByOne();
                return;
            }
            DrawImages(from, to, place, h);
        }
    }
    // Still different only when the images were just drawn into the texture.
    if (picture.words != _pictureWords) {
        // Drawn into the texture, which is still the target.
        const int w = picture.width, h = picture.height;
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
        const bool read =
            SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
        // Put back before the result is looked at, so that drawing the images one by one after a
        // failure goes to the screen's target.
        SDL_SetRenderTarget(_renderer, previous);
        if (!read) {
            oneByOne();
            return;
        }
        // Back to plain colours, which blending multiplies by the cover again.
        for (uint32_t& p : pixels) {
            p = Plain(p);
        }
        if (SDL_UpdateTexture(picture.texture, nullptr, pixels.data(), w * 4) != 0) {
            oneByOne();
            return;
        }
        if (_software) {
            // Kept as indices into its few colours: small enough to stay in the cache while it
            // is read along turned rows. A picture of more colours is turned by the renderer.
            picture.indices.assign(pixels.size(), 0);
            picture.palette.assign(1, 0u);
            std::unordered_map<uint32_t, uint8_t> index{{0u, 0}};
            float reach = 0.0f;
            for (int y = 0; y < h && !picture.palette.empty(); ++y) {
                for (int x = 0; x < w; ++x) {
                    const size_t at =
                        static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
                    const uint32_t p = (pixels[at] >> 24) == 0 ? 0u : pixels[at];
                    auto [it, added] = index.try_emplace(p, static_cast<uint8_t>(picture.palette.size()));
                    if (added) {
                        // The clear pixel takes one entry, so 255 other colours fit, and one more
                        // would wrap the 8-bit index to 0. An emptied palette ends the outer loop
                        // as well, and DrawTurned then declines this picture.
                        if (picture.palette.size() == 256) {
                            picture.palette.clear();
                            break;
                        }
                        picture.palette.push_back(p);
                    }
                    picture.indices[at] = it->second;
                    if (p != 0) {
                        // Measured to the pixel's centre, with the row turned round because rows
                        // run down and the origin is counted from the bottom. The squares are
                        // compared and the root is taken once at the end.
                        const float dx = static_cast<float>(x) + 0.5f - picture.origin.x;
                        const float dy = static_cast<float>(h - y) - 0.5f - picture.origin.y;
                        reach = std::max(reach, dx * dx + dy * dy);
                    }
                }
            }
            // With a pixel's half diagonal to spare.
            picture.reach = std::sqrt(reach) + 1.0f;
        }
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        picture.words = _pictureWords;
    }
    // SDL wants the turning point from the texture's top-left corner. Placed this way, that point
    // falls on the object's origin on the screen.
    const SDL_FPoint centre{picture.origin.x, static_cast<float>(picture.height) - picture.origin.y};
    const SDL_FRect dst{o.x - centre.x, _height - o.y - centre.y, static_cast<float>(picture.width),
                        static_cast<float>(picture.height)};
    // The picture already contains the scale, so dividing by it leaves the cosine and sine of the
    // turn alone.
    if (angle != 0.0 && _software && DrawTurned(picture, {o.x, o.y}, g(0, 0) / scale, g(1, 0) / scale)) {
        return;
    }
    // A picture made in bands has no texture. One is needed when its object is no longer turned or
    // when DrawTurned could not draw it.
    if (!picture.texture && !MakeTexture(picture)) {
        oneByOne();
        return;
    }
    if (angle == 0.0) {
        SDL_RenderCopyF(_renderer, picture.texture, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(_renderer, picture.texture, nullptr, &dst, angle, &centre, SDL_FLIP_NONE);
    }
}

// Undoes the multiplication by alpha in one ARGB pixel, rounding to the nearest value.
// Half-covered red 0x80800000 has 128 in both alpha and red, and (128 * 255 + 64) / 128 = 255
// makes it 0x80FF0000. Alpha 0 and 255 need no change, and 0 could not be divided by. The cap
// holds a channel that came out above its alpha.
uint32_t SdlCanvasPainter::Plain(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 0 || a == 255) {
        return p;
    }
    auto plain = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (plain((p >> 16) & 255) << 16) | (plain((p >> 8) & 255) << 8) | plain(p & 255);
}

// Clears the present target and draws the images into it as a picture of the given height.
// ToScreen and AddSpans read _height and _clipped, so both are changed for the time of drawing and
// put back at the end.
void SdlCanvasPainter::DrawImages(size_t from, size_t to, const Matrix4x4& place, int height) {
    // Drawn over clear pixels, the images leave colours multiplied by their cover.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // The screen's clipping area does not cut the picture, which is kept for later frames.
    const float screen = _height;
    const bool clipped = _clipped;
    _height = static_cast<float>(height);
    _clipped = false;
    for (size_t i = from; i < to; ++i) {
        const auto& image = static_cast<const Image&>(*_graphics[i]);
        DrawImage(image, place * image.rectTransform()->localToWorldMatrix());
    }
    // The triangles must reach this target before the caller changes it.
    Flush();
    _height = screen;
    _clipped = clipped;
}

// Makes the palette and indices without a texture of the full size: all the images are drawn once
// for each band of rows, and each band is read back and its colours looked up. False comes from a
// band that could not be made or read and from more than 255 colours besides clear; the caller
// then draws into a whole texture. The former target is set again by the time it returns.
bool SdlCanvasPainter::DrawInBands(Picture& picture, int w, int h, size_t from, size_t to,
                                   const Matrix4x4& place) {
    // The old texture shows the former look, and DrawPicture would copy it to the screen if it
    // found it.
    if (picture.texture) {
        SDL_DestroyTexture(picture.texture);
        picture.texture = nullptr;
    }
    picture.width = w;
    picture.height = h;
    // A band's texture, and the renderer's temporary surface for each blended triangle (cut
    // to the band), stay small where the whole picture's would not.
    const int rows = std::min(_pictureBand, h);
    SDL_Texture* band =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, rows);
    SDL_Texture* const previous = SDL_GetRenderTarget(_renderer);
    if (!band || SDL_SetRenderTarget(_renderer, band) != 0) {
        if (band) {
            SDL_DestroyTexture(band);
        }
        return false;
    }
    std::vector<uint32_t> read(static_cast<size_t>(w) * static_cast<size_t>(rows));
    picture.indices.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    picture.palette.assign(1, 0u);
    std::unordered_map<uint32_t, uint8_t> index{{0u, 0}};
    float reach = 0.0f;
    bool made = true;
    for (int top = 0; top < h && made; top += rows) {
        // The renderer moves all it draws up by the band's top, in whole pixels after it has
        // placed it as on the whole picture: each band gets the very pixels it would have there.
        const SDL_Rect view{0, -top, w, h};
        // The last band may be shorter: 300 rows in bands of 128 give 128, 128 and 44.
        const SDL_Rect part{0, 0, w, std::min(rows, h - top)};
        SDL_RenderSetViewport(_renderer, &view);
        // Lets AddSpans skip the rows that the viewport would cut off anyway.
        _bandTop = top;
        _bandBottom = top + part.h;
        DrawImages(from, to, place, h);
        // Back to no limit, or shapes drawn afterwards would be cut to this band.
        _bandTop = std::numeric_limits<int>::min();
        _bandBottom = std::numeric_limits<int>::max();
        SDL_RenderSetViewport(_renderer, nullptr);
        made = SDL_RenderReadPixels(_renderer, &part, SDL_PIXELFORMAT_ARGB8888, read.data(), w * 4) == 0;
        // Neighbours are mostly of one colour: a pixel read as the one before takes its index.
        uint32_t last = 0;
        // Matches the clear pixel at index 0, so a band that begins clear needs no lookup for it.
        uint8_t lastIndex = 0;
        for (int y = top; made && y < top + part.h; ++y) {
            const uint32_t* in = read.data() + static_cast<size_t>(y - top) * static_cast<size_t>(w);
            uint8_t* out = picture.indices.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
            // A row without colour keeps these values, which the range test below leaves out.
            int left = w, right = -1;
            for (int x = 0; x < w; ++x) {
                if (in[x] != last) {
                    last = in[x];
                    const uint32_t p = Plain(last);
                    // Pixels with no cover all share index 0, whatever colour they carry.
                    const uint32_t colour = (p >> 24) == 0 ? 0u : p;
                    auto [it, added] =
                        index.try_emplace(colour, static_cast<uint8_t>(picture.palette.size()));
                    if (added) {
                        if (picture.palette.size() == 256) {
                            // Ends the row, the band and the loop over the bands, but the target
                            // is still put back and the band's texture destroyed below.
                            made = false;
                            break;
                        }
                        picture.palette.push_back(colour);
                    }
                    lastIndex = it->second;
                }
                out[x] = lastIndex;
                if (lastIndex != 0) {
                    left = std::min(left, x);
                    right = x;
                }
            }
            // The farthest of a row's coloured pixels is its first or its last.
            const float dy = static_cast<float>(h - y) - 0.5f - picture.origin.y;
            for (int x : {left, right}) {
                if (x >= 0 && x < w) {
                    const float dx = static_cast<float>(x) + 0.5f - picture.origin.x;
                    reach = std::max(reach, dx * dx + dy * dy);
                }
            }
        }
    }
    SDL_SetRenderTarget(_renderer, previous);
    SDL_DestroyTexture(band);
    if (!made) {
        // Turned by the renderer from a whole texture instead.
        picture.palette.clear();
        picture.indices = {};
        return false;
    }
    // With a pixel's half diagonal to spare.
    picture.reach = std::sqrt(reach) + 1.0f;
    return true;
}

// Gives an empty result for an owner without a picture and for a picture that is not held as
// indices.
SdlCanvasPainter::PictureColours SdlCanvasPainter::ColoursOf(const Transform& owner) const {
    const auto it = _pictures.find(&owner);
    if (it == _pictures.end() || it->second->palette.empty()) {
        return {};
    }
    const Picture& p = *it->second;
    return {p.width, p.height, p.indices, p.palette, p.reach};
}

// Builds the whole texture for a picture made in bands. The palette holds plain colours already,
// so they can be blended as they are. After a failure no texture is left, and the next frame that
// needs one tries again.
bool SdlCanvasPainter::MakeTexture(Picture& picture) {
    // Back from its indices, as it was drawn.
    std::vector<uint32_t> pixels(picture.indices.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = picture.palette[picture.indices[i]];
    }
    picture.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        picture.width, picture.height);
    if (!picture.texture) {
        return false;
    }
    if (SDL_UpdateTexture(picture.texture, nullptr, pixels.data(), picture.width * 4) != 0) {
        SDL_DestroyTexture(picture.texture);
        picture.texture = nullptr;
        return false;
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return true;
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
    // A hole without width or height is left out, and the cover is then drawn whole.
    bool hasHole = hole.width > 0.0f && hole.height > 0.0f;
    if (hasHole) {
        Perimeter(&shape, hole, 0.0f, _inner);
    }
    AddSpans(_outer, hasHole ? &_inner : nullptr, ToSdl(c), Matrix4x4::identity());
}

// Lays the runs out, shrinks the font if they do not fit, places the lines by the alignment and
// draws them piece by piece: a sprite as a shape, text as a texture.
void SdlCanvasPainter::DrawText(const Text& text) {
    RectTransform* rt = text.rectTransform();
    if (!rt || text.Runs().empty() || text.DisplayColor().a <= 0.0f) {
        return;
    }
    // The font is rendered at its size on the screen (a scaled canvas scales the text) and
    // laid out in screen pixels; positions go back to local units through the scale.
    const Matrix4x4 m = rt->localToWorldMatrix();
    float scale = Vector3{m(0, 0), m(1, 0), m(2, 0)}.magnitude();
    // Written this way round so that a scale that is not a number stops here as well.
    if (!(scale > 0.0f)) {
        return;
    }
    // Size 24 on a canvas scaled by 1.5 is rendered at 36 pixels, and never below 1.
    int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize() * scale)));
    Rect r = rt->rect();
    SdlText::Layout layout = _text.LayOut(text.Runs(), pixelSize, r.width * scale, text.bold());
    // A text never spills out of its rectangle: when a word is wider than it or the wrapped
    // lines are taller, the font shrinks until they fit.
    auto fits = [&](const SdlText::Layout& l) {
        // A rectangle without width or height sets no limit.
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
            // Rounded up, so that lo = mid always moves on: with 4 and 5 left, rounding down would
            // try 4 forever. If nothing fits, the search ends at size 1.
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
    // The upper edge of the first line in local units: part 0 starts at the top of the rectangle,
    // 1 centres the block and the rest sets it on the bottom edge. The horizontal part works the
    // same way for each line.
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
            // White leaves the texture's own colour as it is, so only the run's alpha acts on it.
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
                // Under a negative scale the corners change sides. The target rectangle keeps a
                // positive size, and the mirroring is passed on as a flip.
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
            // The texture's corners go in the order of q: top left, top right, bottom right,
            // bottom left.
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

// The batch holds either opaque or see-through triangles, never both, so one blend mode serves all
// of it.
void SdlCanvasPainter::Flush() {
    if (!_batch.empty()) {
        SDL_SetRenderDrawBlendMode(_renderer, _batchOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(_renderer, nullptr, _batch.data(), static_cast<int>(_batch.size()), nullptr, 0);
        _batch.clear();
    }
}

// Has to be called before triangles of colour c are added: a change between opaque and see-through
// draws what has been gathered so far in its own mode.
void SdlCanvasPainter::Begin(SDL_Color c) {
    // The software renderer blends through a temporary surface per triangle, so opaque
    // shapes go in batches drawn without blending.
    bool opaque = c.a == 255;
    if (opaque != _batchOpaque) {
        Flush();
        _batchOpaque = opaque;
    }
}

// Gives the rows [first, last) that g hides over the whole width. It is false for what is
// see-through, turned, not a plain rectangle or too narrow.
bool SdlCanvasPainter::Band(const Graphic& g, int width, int& first, int& last) const {
    float top = 0, bottom = 0;
    SDL_Color c;
    if (!Across(g, width, top, bottom, c) || c.a != 255) {
        return false;
    }
    // The rows whose pixel centres lie inside, with a little to spare against rounding.
    constexpr float kSpare = 0.01f;
    // From 0 to 100 this gives ceil(-0.49) = 0 and floor(99.49) + 1 = 100. A top at 10.5, right on
    // the centre of row 10, gives ceil(10.01) = 11 and leaves that row out.
    first = static_cast<int>(std::ceil(top + kSpare - 0.5f));
    last = static_cast<int>(std::floor(bottom - kSpare - 0.5f)) + 1;
    return last > first;
}

// Takes see-through colours as well, unlike Band, and needs the centres of the first and the last
// row to lie inside.
bool SdlCanvasPainter::Fills(const Graphic& g, int width, int height, SDL_Color& colour) const {
    float top = 0, bottom = 0;
    return Across(g, width, top, bottom, colour) && top <= 0.5f &&
           bottom >= static_cast<float>(height) - 0.5f;
}

// The test shared by Band and Fills: whether g is an upright plain rectangle over the full width.
// It gives the top and bottom in screen pixels, not rounded, and the fill colour with the tint in
// it.
bool SdlCanvasPainter::Across(const Graphic& g, int width, float& top, float& bottom,
                              SDL_Color& colour) const {
    const auto* image = dynamic_cast<const Image*>(&g);
    RectTransform* rt = image ? image->rectTransform() : nullptr;
    if (!rt || image->DisplayColor().a <= 0.0f) {
        return false;
    }
    // A plain rectangle; when see-through, with one fill and nothing over it.
    const Sprite* sprite = image->sprite();
    Color fill = image->DisplayColor();
    if (sprite) {
        fill = sprite->fillColor() * fill;
        const bool lined = sprite->outlineWidth() > 0.0f;
        // Opaque layers or lines over an opaque fill still hide all that lies below. With a
        // see-through fill they would make parts of the area look different from the one colour
        // returned.
        if (sprite->shape() != SpriteShape::Rectangle || (fill.a < 1.0f && !sprite->layers().empty()) ||
            (lined && (sprite->outlineColor().a < 1.0f || fill.a < 1.0f))) {
            return false;
        }
    }
    if (fill.a <= 0.0f) {
        return false;
    }
    const Matrix4x4 m = rt->localToWorldMatrix();
    if (m(0, 1) != 0.0f || m(1, 0) != 0.0f) {
        return false;
    }
    const Rect r = rt->rect();
    const Vector3 a = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
    const Vector3 b = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
    // Every pixel centre of a row inside it.
    if (!(std::min(a.x, b.x) <= 0.5f && std::max(a.x, b.x) >= static_cast<float>(width) - 0.5f)) {
        return false;
    }
    // On the screen, rows run down from the top.
    top = _height - std::max(a.y, b.y);
    bottom = _height - std::min(a.y, b.y);
    colour = ToSdl(fill);
    return true;
}

// Has to run before the other per-frame methods, since it sets the graphics, their owners and
// words, and the index of the first one to draw. It returns whether opaque graphics cover the
// whole screen, so that the caller can leave the scene out.
bool SdlCanvasPainter::Prepare(Application& app, int width, int height) {
    _width = width;
    _height = static_cast<float>(height);
    _graphics.clear();
    for (Canvas* canvas : UISystem::Of(app.services()).SortedCanvases()) {
        UISystem::CollectGraphics(*canvas, _graphics);
    }
    // What lies under opaque rectangles that together cover the screen (one full-screen
    // picture, or bands across it such as a header over a backdrop) is never seen: it is
    // not drawn.
    _first = 0;
    bool covered = false;
    _coverRows.clear();
    // Goes from the topmost graphic down and stops once the opaque bands found so far cover all
    // the rows. The graphic that closes the last gap becomes _first: those after it are drawn over
    // it, those before it are hidden.
    for (size_t i = _graphics.size(); i-- > 0 && !covered;) {
        int top = 0, bottom = 0;
        if (!Band(*_graphics[i], width, top, bottom)) {
            continue;
        }
        _coverRows.push_back({top, bottom});
        std::sort(_coverRows.begin(), _coverRows.end());
        int reached = 0;
        // In order of their top rows, bands join as long as the next one starts no lower than the
        // row reached. On a screen 960 high, 0 to 200 with 150 to 960 reaches 960, while 0 to 200
        // with 210 to 960 stops at 200.
        for (const auto& [from, to] : _coverRows) {
            if (from > reached) {
                break;
            }
            reached = std::max(reached, to);
        }
        if (reached >= height) {
            _first = i;
            covered = true;
        }
    }
    _veiled = !covered && !_graphics.empty() && Fills(*_graphics.front(), width, height, _veil);
    if (_veiled) {
        // The veil is left out here because the caller works it into the colours of the scene.
        _first = 1;
    }
    // The images under an object with a cached picture are drawn through it, when all of
    // its graphics are images.
    _owners.assign(_graphics.size(), nullptr);
    for (size_t i = 0; i < _graphics.size(); ++i) {
        // The search starts at the graphic's own object, and the nearest one with a CachedPicture
        // wins.
        for (const Transform* t = &_graphics[i]->transform(); t; t = t->parent()) {
            if (t->gameObject().GetComponent<CachedPicture>()) {
                _owners[i] = t;
                break;
            }
        }
    }
    for (size_t i = 0; i < _graphics.size(); ++i) {
        if (_owners[i] && !dynamic_cast<const Image*>(_graphics[i])) {
            const Transform* owner = _owners[i];
            // A single graphic of another kind takes the whole group out, since DrawPicture casts
            // each of its graphics to Image.
            std::replace(_owners.begin(), _owners.end(), owner, static_cast<const Transform*>(nullptr));
        }
    }
    // The last frame's words change places with the older ones, which keeps the memory of both
    // buffers in use. Unchanged compares the two.
    _previousWords.swap(_words);
    _previousEnds.swap(_ends);
    _words.clear();
    _ends.clear();
    for (size_t i = _first; i < _graphics.size(); ++i) {
        Describe(*_graphics[i]);
        // Each entry marks where one graphic's words stop: an image with a sprite takes 42 words
        // and one without takes 28, so these two in a row give 42 and 70.
        _ends.push_back(_words.size());
    }
    return covered;
}

// Appends what g looks like to _words, so that two looks can be compared word by word. A property
// that comes to affect drawing has to be added here as well, or a changed graphic would pass for
// an unchanged one.
void SdlCanvasPainter::Describe(const Graphic& g) {
    auto word = [this](uint32_t w) { _words.push_back(w); };
    // Taken by its bits: 0 and -0 count as different, which costs no more than drawing again, and
    // a value that is not a number equals itself.
    auto number = [&](float f) { word(std::bit_cast<uint32_t>(f)); };
    auto pointer = [&](const void* p) {
        const auto v = reinterpret_cast<std::uintptr_t>(p);
        word(static_cast<uint32_t>(v));
        word(static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
    };
    auto colour = [&](Color c) {
        number(c.r);
        number(c.g);
        number(c.b);
        number(c.a);
    };
    auto rect = [&](Rect r) {
        number(r.x);
        number(r.y);
        number(r.width);
        number(r.height);
    };
    pointer(&g);
    colour(g.DisplayColor());
    RectTransform* rt = g.rectTransform();
    if (rt) {
        const Matrix4x4 m = rt->localToWorldMatrix();
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                number(m(r, c));
            }
        }
        rect(rt->rect());
    }
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
        const Sprite* sprite = image->sprite();
        pointer(sprite);
        if (sprite) {
            word(static_cast<uint32_t>(sprite->shape()));
            colour(sprite->fillColor());
            colour(sprite->outlineColor());
            number(sprite->outlineWidth());
            number(sprite->cornerRadius());
            pointer(sprite->layers().data());
            word(static_cast<uint32_t>(sprite->layers().size()));
        }
    } else if (const auto* cover = dynamic_cast<const HoleCover*>(&g)) {
        word(static_cast<uint32_t>(cover->shape()));
        rect(cover->CoverRect());
        rect(cover->HoleRect());
    } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
        const size_t hash = std::hash<std::string>{}(text->text());
        word(static_cast<uint32_t>(hash));
        word(static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32));
        word(static_cast<uint32_t>(text->text().size()));
        number(text->fontSize());
        word(static_cast<uint32_t>(text->alignment()));
        word(text->bold() ? 1u : 0u);
        pointer(text->Runs().data());
        word(static_cast<uint32_t>(text->Runs().size()));
    }
}

// Counts the graphics from _first on that look as they did at the previous Prepare, up to the
// first difference. Because the ends are compared first, the previous words are known to reach far
// enough for the comparison.
size_t SdlCanvasPainter::Unchanged() const {
    size_t n = 0;
    size_t begin = 0;
    while (n < _ends.size() && n < _previousEnds.size() && _ends[n] == _previousEnds[n] &&
           std::equal(_words.begin() + static_cast<std::ptrdiff_t>(begin),
                      _words.begin() + static_cast<std::ptrdiff_t>(_ends[n]),
                      _previousWords.begin() + static_cast<std::ptrdiff_t>(begin))) {
        begin = _ends[n];
        ++n;
    }
    return n;
}

// Remembers the words and screen areas of the first count graphics, for Kept and KeptArea to use
// in later frames.
void SdlCanvasPainter::Keep(size_t count) {
    const size_t end = count == 0 ? 0 : _ends[std::min(count, _ends.size()) - 1];
    _keptWords.assign(_words.begin(), _words.begin() + static_cast<std::ptrdiff_t>(end));
    _keptBounds.clear();
    for (size_t i = 0; i < std::min(count, _ends.size()); ++i) {
        _keptBounds.push_back(Bounds(*_graphics[_first + i]));
    }
}

// A screen rectangle around g with some margin, rounded outwards. Where the extent cannot be told
// it is the whole screen, so that nothing is missed.
SDL_Rect SdlCanvasPainter::Bounds(const Graphic& g) const {
    Rect r;
    Matrix4x4 m = Matrix4x4::identity();
    float margin = 4.0f;
    if (const auto* cover = dynamic_cast<const HoleCover*>(&g)) {
        r = cover->CoverRect();
    } else if (RectTransform* rt = g.rectTransform()) {
        r = rt->rect();
        m = rt->localToWorldMatrix();
        if (const auto* text = dynamic_cast<const Text*>(&g)) {
            // Glyphs may reach a little past the lines they sit on.
            const float scale = Vector3{m(0, 0), m(1, 0), m(2, 0)}.magnitude();
            // Size 40 at a scale of 1.5 gives a margin of 30 pixels; small text keeps the 4.
            margin = std::max(margin, text->fontSize() * scale * 0.5f);
        }
    } else {
        return {0, 0, _width, static_cast<int>(_height)};
    }
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (Vector2 p : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMax(), r.yMin()}, Vector2{r.xMin(), r.yMax()},
                      Vector2{r.xMax(), r.yMax()}}) {
        const SDL_FPoint q = ToScreen(p, {}, m).position;
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    // Catches corners that are not numbers, which leave the starting values in place, and sizes
    // too large to be worth a closer area.
    if (!(x1 >= x0) || !(y1 >= y0) || x1 - x0 > 1e6f || y1 - y0 > 1e6f) {
        return {0, 0, _width, static_cast<int>(_height)};
    }
    const int left = static_cast<int>(std::floor(x0 - margin)),
              top = static_cast<int>(std::floor(y0 - margin));
    return {left, top, static_cast<int>(std::ceil(x1 + margin)) - left,
            static_cast<int>(std::ceil(y1 + margin)) - top};
}

bool SdlCanvasPainter::KeptArea(size_t from, SDL_Rect& area) const {
    bool any = false;
    for (size_t i = from; i < _keptBounds.size(); ++i) {
        if (!any) {
            // The first area is taken as it is, because the caller's rectangle may hold anything;
            // when nothing is kept it stays untouched.
            area = _keptBounds[i];
            any = true;
        } else {
            SDL_UnionRect(&area, &_keptBounds[i], &area);
        }
    }
    return any;
}

// Whether the first count graphics of this frame have exactly the words that Keep stored. The
// lengths are compared first, so the second test does not read past either list.
bool SdlCanvasPainter::Kept(size_t count) const {
    if (count > _ends.size()) {
        return false;
    }
    const size_t end = count == 0 ? 0 : _ends[count - 1];
    return end == _keptWords.size() && std::equal(_keptWords.begin(), _keptWords.end(), _words.begin());
}

// Draws the graphics [from, to), counted from _first; an end past the last graphic is cut back to
// it.
void SdlCanvasPainter::Draw(size_t from, size_t to) {
    const size_t last = std::min(_first + to, _graphics.size());
    for (size_t i = _first + from; i < last; ++i) {
        if (const Transform* owner = _owners[i]) {
            // Neighbours with the same owner are drawn as one picture, and i is left on the last
            // of them because the loop adds one.
            size_t end = i + 1;
            while (end < last && _owners[end] == owner) {
                ++end;
            }
            DrawPicture(*owner, i, end);
            i = end - 1;
            continue;
        }
        Graphic* g = _graphics[i];
        if (auto* image = dynamic_cast<Image*>(g)) {
            DrawImage(*image);
        } else if (auto* cover = dynamic_cast<HoleCover*>(g)) {
            DrawCover(*cover);
        } else if (auto* text = dynamic_cast<Text*>(g)) {
            DrawText(*text);
        }
    }
    // Leaves no triangles waiting, so what the caller draws next lies over these graphics.
    Flush();
}

// Null ends the clipping. Waiting triangles were asked for under the former area and are drawn
// first. The area is also kept in _clip, from which AddSpans skips rows that would not show.
void SdlCanvasPainter::Clip(const SDL_Rect* area) {
    Flush();
    _clipped = area != nullptr;
    if (area) {
        _clip = *area;
    }
    SDL_RenderSetClipRect(_renderer, area);
}

// Belongs after the frame's last Draw, because the count it raises is the one that DrawPicture
// stamps on the pictures it uses.
void SdlCanvasPainter::EndFrame() {
    _text.EndFrame();
    // Pictures of objects not drawn for a while go.
    ++_frame;
    std::erase_if(_pictures, [this](const auto& p) { return p.second->lastUsed + 120 < _frame; });
}

} // namespace engine
