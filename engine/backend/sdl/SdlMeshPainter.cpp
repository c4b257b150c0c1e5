/*
 * Turns the scene's meshes into a depth-sorted list of flat-coloured screen triangles and draws
 * them through SDL, back to front. Build makes the list anew; the other steps only read it.
 * Partition then hashes the triangles and flags those also drawn in the last frame and lying over
 * nothing that moves, so that a picture of them can be reused. KeepStill records what such a
 * picture holds, and the next Partition, ChangedArea and the drawing methods work from that
 * record. Drawing ends in DrawRun, which writes opaque triangles straight into the window's
 * surface where it can and hands the rest to SDL_RenderGeometry.
 */
#include "engine/backend/sdl/SdlMeshPainter.h"

#include "engine/backend/sdl/SdlDirectFill.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// The two add up to 1, so a face turned away from the light keeps 0.45 of its colour and one
// facing it squarely keeps all of it, never more.
constexpr float kAmbient = 0.45f;
constexpr float kDiffuse = 0.55f;
// Pieces of a split triangle are at most this fraction of their object's distance long.
constexpr float kSplitRatio = 0.15f;
// Each split makes four triangles of one, so 5 splits give at most 1024 pieces with edges 1/32 as
// long.
constexpr int kMaxSplits = 5;
// Fewer still triangles than this are drawn again rather than kept in a picture.
constexpr size_t kMinCachedVertices = 3 * 200;

// Clamps before scaling, so colours outside 0 to 1 cannot wrap around in the byte, and rounds to
// nearest: 0.5 gives 127.5, stored as 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

} // namespace

// Perspective division from view space to pixels. The y term is subtracted because screen rows
// grow downwards. It needs v.z above zero, which Add sees to by cutting at the near plane first.
SDL_Vertex SdlMeshPainter::Project(Vector3 v, SDL_Color c) const {
    SDL_Vertex out;
    out.position.x = _cx + v.x * _sx / v.z;
    out.position.y = _cy - v.y * _sy / v.z;
    out.color = c;
    out.tex_coord = {0, 0};
    return out;
}

// Appends one triangle. Triangle t has its corners at _vertices[3t] to _vertices[3t + 2] and its
// depth at _depths[t], until Build sorts the vertices.
void SdlMeshPainter::Emit(Vector3 a, Vector3 b, Vector3 c, SDL_Color color, float depth) {
    // The list is as long as its room while building (the depths count the triangles made);
    // it grows by doubling, in whole triangles.
    const size_t at = _depths.size() * 3;
    if (at + 3 > _vertices.size()) {
        _vertices.resize(std::max<size_t>(3 * 256, _vertices.size() * 2));
    }
    // Taken only after the resize, which may move the whole list.
    SDL_Vertex* v = &_vertices[at];
    v[0] = Project(a, color);
    v[1] = Project(b, color);
    v[2] = Project(c, color);
    _depths.push_back(depth);
}

// Halves all three edges and recurses on the four pieces, each with the winding of the whole, then
// cuts what reaches behind the near plane. Splitting comes before cutting, so each piece gets a
// depth of its own to be sorted by.
void SdlMeshPainter::Add(Vector3 a, Vector3 b, Vector3 c, SDL_Color color, int splits) {
    if (splits > 0) {
        Vector3 ab = (a + b) * 0.5f, bc = (b + c) * 0.5f, ca = (c + a) * 0.5f;
        Add(a, ab, ca, color, splits - 1);
        Add(ab, b, bc, color, splits - 1);
        Add(ca, bc, c, color, splits - 1);
        Add(ab, bc, ca, color, splits - 1);
        return;
    }
    // A corner exactly on the near plane counts as in front, here and in the search below; the two
    // tests must agree.
    int inFront = (a.z >= _near) + (b.z >= _near) + (c.z >= _near);
    if (inFront == 0) {
        return;
    }
    // The farthest point orders things standing on a floor correctly: the floor under and
    // behind an object reaches deeper than the object's faces.
    float depth = std::max({a.z, b.z, c.z});
    if (inFront == 3) {
        Emit(a, b, c, color, depth);
        return;
    }
    // Where the edge from p (in front) to q (behind) crosses the near plane.
    auto cut = [this](Vector3 p, Vector3 q) {
        // The divisor is above zero because p lies at or before the plane and q behind it. With
        // _near 1, p.z 3 and q.z -1 the fraction is 2 / 4, and the point found has z 1.
        return Vector3::LerpUnclamped(p, q, (p.z - _near) / (p.z - q.z));
    };
    // Rotate so that the lone vertex (in front or behind) comes first, keeping the winding.
    Vector3 v[3] = {a, b, c};
    // Here inFront is 1 or 2, so exactly one corner differs from the other two and the search
    // stops with k at most 2.
    bool lone = inFront == 1;
    int k = 0;
    while ((v[k].z >= _near) != lone) {
        ++k;
    }
    Vector3 p0 = v[k], p1 = v[(k + 1) % 3], p2 = v[(k + 2) % 3];
    if (lone) {
        Emit(p0, cut(p0, p1), cut(p0, p2), color, depth);
    } else {
        // With one corner behind, what is left has four corners, q1, p1, p2, q2 in that order, and
        // is drawn as two triangles sharing the edge q1 to p2. Both take the depth of the uncut
        // triangle.
        Vector3 q1 = cut(p1, p0), q2 = cut(p2, p0);
        Emit(q1, p1, p2, color, depth);
        Emit(q1, p2, q2, color, depth);
    }
}

// The way the light travels in world space, the same for every scene; Build turns it into view
// space and negates it to point at the light.
Vector3 SdlMeshPainter::LightDirection() {
    return Quaternion::Euler(50, -30, 0) * Vector3::forward();
}

// Lays the veil over the colour in whole numbers and keeps the alpha underneath. The weights add
// up to 255, so no channel overflows. Each product is rounded down: 200 under a black veil of
// alpha 128 gives 200 * 127 / 255 = 99.
SDL_Color SdlMeshPainter::Veiled(SDL_Color under, SDL_Color veil) {
    const unsigned a = veil.a, keep = 255u - a;
    auto mix = [&](Uint8 u, Uint8 v) { return static_cast<Uint8>(u * keep / 255u + v * a / 255u); };
    return {mix(under.r, veil.r), mix(under.g, veil.g), mix(under.b, veil.b), under.a};
}

// Makes the frame's triangle list: corners into view space, back faces and those out of range
// dropped, one colour worked out per face, big faces split, then all sorted farthest first.
// Without a camera or with an empty screen the list is left empty.
void SdlMeshPainter::Build(Application& app, int width, int height, const SDL_Color* veil) {
    _depths.clear();
    Camera* camera = Camera::main();
    if (!camera || width <= 0 || height <= 0) {
        _vertices.clear();
        return;
    }
    // Only the room past the last frame's triangles is filled in anew.
    _vertices.resize(_vertices.capacity());
    const Matrix4x4 view = camera->ViewMatrix();
    _near = camera->nearClipPlane;
    const float nearZ = _near;
    const float farZ = camera->farClipPlane;
    const float tanHalf = std::tan(camera->fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The aspect cancels out, so both scales agree but for rounding: at 800 by 600 with tanHalf
    // 0.5 each is 600 pixels. The field of view is thus the vertical one.
    _sx = 0.5f * static_cast<float>(width) / (tanHalf * aspect);
    _sy = 0.5f * static_cast<float>(height) / tanHalf;
    _cx = 0.5f * static_cast<float>(width);
    _cy = 0.5f * static_cast<float>(height);
    // Lighting is worked out in view space, where the face normals are, so the light is turned
    // there once per frame.
    const Vector3 toLight = -view.MultiplyVector(LightDirection()).normalized();

    for (Renderer* r : app.Get<RenderWorld>().Renderers()) {
        const Mesh* mesh = r->drawnMesh();
        if (!mesh || mesh->triangles.empty()) {
            continue;
        }
        r->GetDrawnVertices(_local);
        const Matrix4x4 mv = view * r->transform().localToWorldMatrix();
        _view.resize(_local.size());
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < _local.size(); ++i) {
            _view[i] = mv.MultiplyPoint3x4(_local[i]);
            nearest = std::min(nearest, _view[i].z);
        }
        // An object reaching behind the camera would otherwise give a zero or negative distance,
        // and each of its faces would be split the full number of times.
        nearest = std::max(nearest, nearZ);
        const Color base = r->drawnColor();
        const bool coloured = !mesh->triangleColors.empty();
        const auto& tris = mesh->triangles;
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            Vector3 a = _view[static_cast<size_t>(tris[i])];
            Vector3 b = _view[static_cast<size_t>(tris[i + 1])];
            Vector3 c = _view[static_cast<size_t>(tris[i + 2])];
            // A triangle with no area has a zero normal, so the test below drops it before the
            // normal is normalized for the light.
            Vector3 n = Vector3::Cross(b - a, c - a);
            // Front faces point towards the eye at the origin of view space.
            if (Vector3::Dot(n, a) >= 0.0f) {
                continue;
            }
            // Dropped only when all corners are beyond the same plane. One that crosses the near
            // plane is cut in Add; one that crosses the far plane is drawn whole.
            if ((a.z < nearZ && b.z < nearZ && c.z < nearZ) || (a.z > farZ && b.z > farZ && c.z > farZ)) {
                continue;
            }
            float light = kAmbient + kDiffuse * std::max(0.0f, Vector3::Dot(n.normalized(), toLight));
            const Color own = coloured ? r->color * mesh->TriangleColor(i / 3) : base;
            SDL_Color color{Byte(own.r * light), Byte(own.g * light), Byte(own.b * light), Byte(own.a)};
            // The veil is mixed into the colour here, so an opaque triangle stays opaque and needs
            // no blending when drawn.
            if (veil) {
                color = Veiled(color, *veil);
            }
            // A big triangle would cover or hide what stands on it; split it evenly into pieces
            // small for the object's distance. The two halves of a face split alike, so no cracks.
            float longest =
                std::sqrt(std::max({(b - a).sqrMagnitude(), (c - b).sqrMagnitude(), (a - c).sqrMagnitude()}));
            // An edge 2 long on an object 4 away is over the limit of 0.15 * 4 = 0.6, so it is
            // halved to 1 and then 0.5: 2 splits, 16 pieces.
            int splits = 0;
            while (splits < kMaxSplits && longest > kSplitRatio * nearest) {
                longest *= 0.5f;
                ++splits;
            }
            Add(a, b, c, color, splits);
        }
    }

    // Cuts off the spare room, whose old triangles would otherwise be drawn. The capacity stays
    // for the next Build.
    _vertices.resize(_depths.size() * 3);
    // From empty, so that the room grows to the count and no further.
    _order.clear();
    _order.resize(_depths.size());
    for (uint32_t i = 0; i < _order.size(); ++i) {
        _order[i] = i;
    }
    // Farthest first, so nearer triangles paint over farther ones. The sort must be stable: equal
    // depths keep the order they were made in, and an unchanged scene then gives the same list
    // each frame, which Partition relies on.
    std::stable_sort(_order.begin(), _order.end(),
                     [this](uint32_t x, uint32_t y) { return _depths[x] > _depths[y]; });
    // Put the triangles in that order where they are, one cycle of the order at a time; the
    // top bit marks a place already filled.
    constexpr uint32_t kPlaced = 0x80000000u;
    // _order[to] names the triangle that belongs at place to. For the order 2, 0, 1, triangle 0 is
    // held aside, place 0 takes triangle 2, place 2 takes triangle 1, and place 1 takes the held
    // one. _depths is not moved along, so from here on it no longer matches _vertices.
    for (size_t i = 0; i < _order.size(); ++i) {
        if (_order[i] & kPlaced) {
            continue;
        }
        const SDL_Vertex held[3] = {_vertices[i * 3], _vertices[i * 3 + 1], _vertices[i * 3 + 2]};
        size_t to = i;
        for (;;) {
            const size_t from = _order[to];
            _order[to] |= kPlaced;
            const SDL_Vertex* v = from == i ? held : &_vertices[from * 3];
            std::copy(v, v + 3, _vertices.begin() + static_cast<std::ptrdiff_t>(to * 3));
            if (from == i) {
                break;
            }
            to = from;
        }
    }
}

// Draws triangles from up to but not including to, in list order, looking up the window's surface
// afresh for this call.
void SdlMeshPainter::Draw(SDL_Renderer* renderer, size_t from, size_t to) {
    Direct direct;
    DrawRun(renderer, from, to, direct);
}

// Cuts the range into stretches of opaque and of see-through triangles, drawn in list order. The
// caller passes the same direct for all its runs, so the surface is looked up at most once.
void SdlMeshPainter::DrawRun(SDL_Renderer* renderer, size_t from, size_t to, Direct& direct) {
    // Opaque runs are drawn without blending: the software renderer blends through a
    // temporary surface per triangle, which costs far more than the triangle itself.
    size_t start = from * 3;
    const size_t last = std::min(to * 3, _vertices.size());
    while (start < last) {
        // The first corner's alpha stands for the whole triangle; Build gives the three corners
        // one colour.
        bool opaque = _vertices[start].color.a == 255;
        size_t end = start;
        while (end < last && (_vertices[end].color.a == 255) == opaque) {
            end += 3;
        }
        // Marked as checked even when no surface is found, so a null result is not looked up
        // again.
        if (opaque && !direct.checked) {
            direct.checked = true;
            direct.surface = DrawnSurface(renderer, direct.clip);
        }
        if (opaque && direct.surface) {
            FillDirect(renderer, *direct.surface, direct.clip, _vertices.data() + start, (end - start) / 3);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer, nullptr, _vertices.data() + start, static_cast<int>(end - start),
                               nullptr, 0);
        }
        start = end;
    }
}

template <typename Pick> void SdlMeshPainter::DrawPicked(SDL_Renderer* renderer, size_t count, Pick pick) {
    // The renderer draws triangle by triangle, so runs drawn one after another come out as
    // the picked triangles drawn in one go would.
    Direct direct;
    // The value count means that no run is open. Of five triangles with 1, 2 and 4 picked, the
    // runs drawn are 1 to 3 and 4 to 5, ends excluded.
    size_t from = count;
    for (size_t t = 0; t < count; ++t) {
        const bool picked = pick(t);
        if (picked && from == count) {
            from = t;
        } else if (!picked && from != count) {
            DrawRun(renderer, from, t, direct);
            from = count;
        }
    }
    if (from != count) {
        DrawRun(renderer, from, count, direct);
    }
}

// Writes flat triangles into the surface itself and gives the renderer those of mixed colour or
// that FillTriangle refuses. The renderer only queues its work, so the two ways must be kept in
// step for the list order to hold.
void SdlMeshPainter::FillDirect(SDL_Renderer* renderer, SDL_Surface& surface, const SDL_Rect& clip,
                                const SDL_Vertex* vertices, size_t triangles) {
    // What was asked to be drawn before goes first.
    SDL_RenderFlush(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    bool queued = false;
    SDL_Color mapped{};
    // The pixel is worked out for the starting value of mapped too, so the two match before the
    // first comparison; after that it is mapped again only when the colour changes.
    Uint32 pixel = SDL_MapRGBA(surface.format, mapped.r, mapped.g, mapped.b, mapped.a);
    for (size_t t = 0; t < triangles; ++t) {
        const SDL_Vertex* v = vertices + t * 3;
        const SDL_Color c = v[0].color;
        const bool flat =
            std::memcmp(&c, &v[1].color, sizeof c) == 0 && std::memcmp(&c, &v[2].color, sizeof c) == 0;
        if (flat) {
            if (std::memcmp(&c, &mapped, sizeof c) != 0) {
                mapped = c;
                pixel = SDL_MapRGBA(surface.format, c.r, c.g, c.b, c.a);
            }
            const SDL_FPoint corners[3] = {v[0].position, v[1].position, v[2].position};
            // A triangle still queued lies earlier in the list and must reach the surface before
            // this one is written over it.
            if (queued) {
                SDL_RenderFlush(renderer);
                queued = false;
            }
            if (FillTriangle(surface, clip, corners, pixel)) {
                continue;
            }
        }
        SDL_RenderGeometry(renderer, nullptr, v, 3, nullptr, 0);
        queued = true;
    }
}

// Leaves nothing to draw for this frame, yet keeps the list's room for the next Build.
void SdlMeshPainter::Skip() {
    _vertices.clear();
}

// Sorts the frame's triangles into still and moving. Call it once per frame after Build and before
// anything that asks what is still or kept: a second call would compare the frame with itself.
void SdlMeshPainter::Partition(int width, int height) {
    const size_t count = Count();
    if (count > _hashes.capacity()) {
        // Grown to the count, not to double the last one.
        _hashes.clear();
    }
    _hashes.resize(count);
    for (size_t t = 0; t < count; ++t) {
        // The hash covers the exact bits of positions and colours, so a shift by a fraction of a
        // pixel makes another triangle. From here on equal hashes are taken as equal triangles.
        uint32_t words[sizeof(SDL_Vertex) * 3 / 4];
        std::memcpy(words, &_vertices[t * 3], sizeof words);
        uint64_t h = 1469598103934665603ull;
        for (uint32_t w : words) {
            h = (h ^ w) * 1099511628211ull;
        }
        _hashes[t] = h;
    }
    // The kept picture still holds when every triangle in it is still there, in its order,
    // under nothing drawn after it.
    _keptHolds = false;
    if (!_keptHashes.empty()) {
        Split(width, height, _keptSet);
        // Compares the lists in order. A kept triangle that is gone, has changed place among the
        // others or now lies over a moving one makes them differ.
        _keptHolds = _stillHashes == _keptHashes;
        if (_keptHolds) {
            // The flags are put aside for DrawOverKept, MovingAreas and DrawIn, because the next
            // Split fills _still anew.
            _keptStill.swap(_still);
        }
    }
    // Otherwise, or when many more stand still now, what was drawn alike in the last frame.
    Split(width, height, _previousSet);
    // Only after the Split above, which needs the last frame's hashes.
    _previousSet.Assign(_hashes);
}

// Open addressing with linear probing. The table is a power of two at least twice the count, so it
// is at most half full and a probe always meets an empty slot: 100 hashes get 256 slots. Zero
// marks an empty slot, so a hash of zero is noted in _zero. Duplicates are stored once.
void SdlMeshPainter::HashSet::Assign(const std::vector<uint64_t>& hashes) {
    size_t size = 16;
    while (size < hashes.size() * 2) {
        size *= 2;
    }
    _slots.assign(size, 0);
    _mask = size - 1;
    _zero = false;
    for (uint64_t h : hashes) {
        if (h == 0) {
            _zero = true;
            continue;
        }
        size_t i = static_cast<size_t>(h ^ (h >> 32)) & _mask;
        while (_slots[i] != 0 && _slots[i] != h) {
            i = (i + 1) & _mask;
        }
        _slots[i] = h;
    }
}

void SdlMeshPainter::HashSet::Clear() {
    _slots.clear();
    _mask = 0;
    _zero = false;
}

bool SdlMeshPainter::HashSet::Contains(uint64_t h) const {
    if (h == 0) {
        return _zero;
    }
    // Without slots there is nothing to probe, and the loop below would read outside the list.
    if (_slots.empty()) {
        return false;
    }
    for (size_t i = static_cast<size_t>(h ^ (h >> 32)) & _mask;; i = (i + 1) & _mask) {
        if (_slots[i] == h) {
            return true;
        }
        if (_slots[i] == 0) {
            return false;
        }
    }
}

// Flags a triangle as still when its hash is in the set and no earlier moving triangle shares a
// tile with it. Still ones go into the picture, which lies under all that moves, so one painted
// over a moving triangle would end up beneath it. Such a triangle counts as moving and marks its
// own tiles, which can turn later ones too.
void SdlMeshPainter::Split(int width, int height, const HashSet& stillSet) {
    constexpr int kTile = 16;
    // Rounded up so that a partly filled last tile counts: 100 pixels take 7 tiles.
    const int tilesX = std::max(0, (width + kTile - 1) / kTile),
              tilesY = std::max(0, (height + kTile - 1) / kTile);
    _tiles.assign(static_cast<size_t>(tilesX) * static_cast<size_t>(tilesY), 0);
    const size_t count = Count();
    _still.assign(count, 0);
    _stillHashes.clear();
    // Past the last one drawn alike, no tile needs marking.
    size_t end = 0;
    for (size_t t = 0; t < count; ++t) {
        _still[t] = stillSet.Contains(_hashes[t]) ? 1 : 0;
        if (_still[t]) {
            end = t + 1;
        }
    }
    for (size_t t = 0; t < end; ++t) {
        const SDL_Vertex* v = &_vertices[t * 3];
        const uint64_t h = _hashes[t];
        // The pixels the triangle may touch, with a pixel to spare.
        float x0 = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
        float x1 = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
        float y0 = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
        float y1 = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
        // A triangle from x 32.5 to 40 spans 31 to 41 with the spare pixel, so tiles 1 to 2.
        // Clamping puts parts beyond the screen into the edge tiles.
        const int tx0 =
            std::clamp(static_cast<int>(std::floor(x0 - 1.0f)) / kTile, 0, std::max(0, tilesX - 1));
        const int tx1 =
            std::clamp(static_cast<int>(std::ceil(x1 + 1.0f)) / kTile, 0, std::max(0, tilesX - 1));
        const int ty0 =
            std::clamp(static_cast<int>(std::floor(y0 - 1.0f)) / kTile, 0, std::max(0, tilesY - 1));
        const int ty1 =
            std::clamp(static_cast<int>(std::ceil(y1 + 1.0f)) / kTile, 0, std::max(0, tilesY - 1));
        // Without this test, clamping would let a triangle off the screen cover the edge tiles, or
        // be covered there.
        const bool visible = tilesX > 0 && tilesY > 0 && x1 >= 0 && y1 >= 0 &&
                             x0 < static_cast<float>(width) && y0 < static_cast<float>(height);
        bool still = _still[t] != 0;
        _still[t] = 0;
        if (still && visible) {
            for (int ty = ty0; ty <= ty1 && still; ++ty) {
                for (int tx = tx0; tx <= tx1; ++tx) {
                    if (_tiles[static_cast<size_t>(ty * tilesX + tx)]) {
                        still = false;
                        break;
                    }
                }
            }
        }
        if (still) {
            _still[t] = 1;
            // Added in drawing order, one hash per flag set; Partition, KeepStill and ChangedArea
            // count on both.
            _stillHashes.push_back(h);
        } else if (visible) {
            for (int ty = ty0; ty <= ty1; ++ty) {
                for (int tx = tx0; tx <= tx1; ++tx) {
                    _tiles[static_cast<size_t>(ty * tilesX + tx)] = 1;
                }
            }
        }
    }
}

// Not cut to the screen, so it may start below zero. Corners from x 10.2 to 20.5 give pixels 9 to
// 22, both included, a width of 14.
SDL_Rect SdlMeshPainter::Box(size_t triangle) const {
    const SDL_Vertex* v = &_vertices[triangle * 3];
    // Every pixel the triangle may touch, with a pixel to spare.
    const int x0 =
        static_cast<int>(std::floor(std::min({v[0].position.x, v[1].position.x, v[2].position.x}))) - 1;
    const int x1 =
        static_cast<int>(std::ceil(std::max({v[0].position.x, v[1].position.x, v[2].position.x}))) + 1;
    const int y0 =
        static_cast<int>(std::floor(std::min({v[0].position.y, v[1].position.y, v[2].position.y}))) - 1;
    const int y1 =
        static_cast<int>(std::ceil(std::max({v[0].position.y, v[1].position.y, v[2].position.y}))) + 1;
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Records the present still triangles as the ones the picture holds. _keptBoxes runs in step with
// _keptHashes, as ChangedArea indexes both alike. _keptStill is not filled until the next
// Partition, so for the rest of this frame what moves is drawn by _still, with overKept false.
void SdlMeshPainter::KeepStill() {
    _keptHashes = _stillHashes;
    _keptSet.Assign(_keptHashes);
    _keptBoxes.clear();
    for (size_t t = 0; t < _still.size(); ++t) {
        if (_still[t]) {
            _keptBoxes.push_back(Box(t));
        }
    }
}

// Finds the box around what left or joined the still triangles since the picture was kept. Kept A,
// B, C against A, C, D gives the box around B and D. False when nothing differs or when the shared
// triangles come in another order, since the picture could then be wrong outside the box.
bool SdlMeshPainter::ChangedArea(SDL_Rect& area) const {
    // The two lists, each without what the other lacks, must be the same list: then they
    // differ only by what was taken out and put in, and only where those lie.
    HashSet& still = _stillSet;
    still.Assign(_stillHashes);
    size_t k = 0;
    bool any = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    auto add = [&](const SDL_Rect& r) {
        if (!any) {
            x0 = r.x;
            y0 = r.y;
            x1 = r.x + r.w;
            y1 = r.y + r.h;
            any = true;
            return;
        }
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w);
        y1 = std::max(y1, r.y + r.h);
    };
    // The triangles that are gone are no longer in _vertices, so their places come from the boxes
    // kept with the picture.
    for (size_t i = 0; i < _keptHashes.size(); ++i) {
        if (!still.Contains(_keptHashes[i])) {
            add(_keptBoxes[i]);
        }
    }
    for (size_t t = 0; t < _still.size(); ++t) {
        if (!_still[t]) {
            continue;
        }
        const uint64_t h = _hashes[t];
        if (!_keptSet.Contains(h)) {
            add(Box(t));
            continue;
        }
        // The next kept triangle that is still there must be this one.
        while (k < _keptHashes.size() && !still.Contains(_keptHashes[k])) {
            ++k;
        }
        if (k >= _keptHashes.size() || _keptHashes[k] != h) {
            return false;
        }
        ++k;
    }
    // Catches what the sets cannot tell, a triangle held twice and now there once: kept A, A
    // against A leaves an A unmatched.
    for (; k < _keptHashes.size(); ++k) {
        if (still.Contains(_keptHashes[k])) {
            return false;
        }
    }
    area = {x0, y0, x1 - x0, y1 - y0};
    return any;
}

// Draws whole triangles under a clip rectangle, so their edges fall on the same pixels as in a
// full drawing. The area must have been filled with the background first, as Mend does.
void SdlMeshPainter::DrawStillIn(SDL_Renderer* renderer, const SDL_Rect& area) {
    SDL_RenderSetClipRect(renderer, &area);
    DrawPicked(renderer, _still.size(), [&](size_t t) {
        const SDL_Rect box = Box(t);
        return _still[t] && SDL_HasIntersection(&box, &area);
    });
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Needs no test for overlaps: the whole list goes into the picture in its order, and nothing is
// left to be drawn between.
void SdlMeshPainter::AllAsStill() {
    _still.assign(Count(), 1);
    _stillHashes = _hashes;
}

void SdlMeshPainter::DrawStill(SDL_Renderer* renderer) {
    DrawSelected(renderer, true);
}

void SdlMeshPainter::DrawMoving(SDL_Renderer* renderer) {
    DrawSelected(renderer, false);
}

// Lends the flags of the kept picture to DrawSelected and swaps them back, so that _still again
// tells what stood still since the last frame. The flags fit this frame only when Partition found
// that the picture holds.
void SdlMeshPainter::DrawOverKept(SDL_Renderer* renderer) {
    _still.swap(_keptStill);
    DrawSelected(renderer, false);
    _still.swap(_keptStill);
}

// Marks the tiles under the moving triangles, gathers touching ones into rectangles and returns
// the pixels these cover. The rectangles do not overlap at the end, so each pixel is counted once.
// It reuses _tiles, which Split no longer needs by then.
long SdlMeshPainter::MovingAreas(bool overKept, int width, int height, std::vector<SDL_Rect>& areas) {
    areas.clear();
    const std::vector<uint8_t>& still = overKept ? _keptStill : _still;
    const size_t count = Count();
    if (width <= 0 || height <= 0) {
        return 0;
    }
    constexpr int kTile = 16;
    const int tilesX = (width + kTile - 1) / kTile, tilesY = (height + kTile - 1) / kTile;
    _tiles.assign(static_cast<size_t>(tilesX) * static_cast<size_t>(tilesY), 0);
    const SDL_Rect screen{0, 0, width, height};
    bool any = false;
    for (size_t t = 0; t < count; ++t) {
        // A triangle beyond the end of the flags counts as moving.
        if (t < still.size() && still[t]) {
            continue;
        }
        SDL_Rect box = Box(t);
        if (!SDL_IntersectRect(&box, &screen, &box)) {
            continue;
        }
        any = true;
        // The box is already cut to the screen, so the tile numbers need no clamping.
        for (int ty = box.y / kTile; ty <= (box.y + box.h - 1) / kTile; ++ty) {
            for (int tx = box.x / kTile; tx <= (box.x + box.w - 1) / kTile; ++tx) {
                _tiles[static_cast<size_t>(ty * tilesX + tx)] = 1;
            }
        }
    }
    if (!any) {
        return 0;
    }
    // Each group of touching tiles gives its bounding rectangle; overlapping ones merge.
    for (int start = 0; start < tilesX * tilesY; ++start) {
        if (_tiles[static_cast<size_t>(start)] != 1) {
            continue;
        }
        int x0 = tilesX, y0 = tilesY, x1 = -1, y1 = -1;
        _stack.assign(1, start);
        // Marked 2 when put on the stack, not when taken off, so no tile goes on it twice.
        _tiles[static_cast<size_t>(start)] = 2;
        while (!_stack.empty()) {
            const int at = _stack.back();
            _stack.pop_back();
            const int tx = at % tilesX, ty = at / tilesX;
            x0 = std::min(x0, tx);
            x1 = std::max(x1, tx);
            y0 = std::min(y0, ty);
            y1 = std::max(y1, ty);
            const int next[4][2] = {{tx - 1, ty}, {tx + 1, ty}, {tx, ty - 1}, {tx, ty + 1}};
            for (const auto& n : next) {
                if (n[0] >= 0 && n[0] < tilesX && n[1] >= 0 && n[1] < tilesY &&
                    _tiles[static_cast<size_t>(n[1] * tilesX + n[0])] == 1) {
                    _tiles[static_cast<size_t>(n[1] * tilesX + n[0])] = 2;
                    _stack.push_back(n[1] * tilesX + n[0]);
                }
            }
        }
        areas.push_back({x0, y0, x1 - x0 + 1, y1 - y0 + 1});
    }
    // Starts over after each merge, because the grown rectangle may now overlap one it was already
    // compared with.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size() && !merged; ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                if (SDL_HasIntersection(&areas[i], &areas[j])) {
                    SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    long total = 0;
    for (SDL_Rect& r : areas) {
        // From tiles to pixels, cut at the screen's edge: on a width of 100 the last tile starts
        // at 96 and keeps 4 columns.
        r = {r.x * kTile, r.y * kTile, r.w * kTile, r.h * kTile};
        SDL_IntersectRect(&r, &screen, &r);
        total += static_cast<long>(r.w) * r.h;
    }
    return total;
}

// Draws the still triangles touching the area and then, if over is set, the moving ones, the same
// order as a picture with the rest drawn over it. The clip rectangle stays set on return, for the
// caller to take off.
void SdlMeshPainter::DrawIn(SDL_Renderer* renderer, const SDL_Rect& area, bool overKept, bool over) {
    const std::vector<uint8_t>& still = overKept ? _keptStill : _still;
    SDL_RenderSetClipRect(renderer, &area);
    for (int pass = 0; pass < (over ? 2 : 1); ++pass) {
        DrawPicked(renderer, Count(), [&](size_t t) {
            const bool kept = t < still.size() && still[t];
            // The first pass takes the still triangles, the second the others.
            if (kept != (pass == 0)) {
                return false;
            }
            const SDL_Rect box = Box(t);
            return SDL_HasIntersection(&box, &area) == SDL_TRUE;
        });
    }
}

void SdlMeshPainter::DrawSelected(SDL_Renderer* renderer, bool still) {
    DrawPicked(renderer, _still.size(), [&](size_t t) { return (_still[t] != 0) == still; });
}

} // namespace engine
