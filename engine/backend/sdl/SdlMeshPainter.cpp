#include "engine/backend/sdl/SdlMeshPainter.h"

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kAmbient = 0.45f;
constexpr float kDiffuse = 0.55f;

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

} // namespace

Vector3 SdlMeshPainter::LightDirection() {
    return Quaternion::Euler(50, -30, 0) * Vector3::forward();
}

void SdlMeshPainter::Draw(Application& app, SDL_Renderer* renderer, int width, int height) {
    _triangles.clear();
    _order.clear();
    Camera* camera = Camera::main();
    if (!camera || width <= 0 || height <= 0) {
        return;
    }
    const Matrix4x4 view = camera->ViewMatrix();
    const float nearZ = camera->nearClipPlane;
    const float farZ = camera->farClipPlane;
    const float tanHalf = std::tan(camera->fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float sx = 0.5f * static_cast<float>(width) / (tanHalf * aspect);
    const float sy = 0.5f * static_cast<float>(height) / tanHalf;
    const float cx = 0.5f * static_cast<float>(width);
    const float cy = 0.5f * static_cast<float>(height);
    const Vector3 toLight = -view.MultiplyVector(LightDirection()).normalized();

    auto project = [&](Vector3 v, SDL_Color c) {
        SDL_Vertex out;
        out.position.x = cx + v.x * sx / v.z;
        out.position.y = cy - v.y * sy / v.z;
        out.color = c;
        out.tex_coord = {0, 0};
        return out;
    };
    auto emit = [&](Vector3 a, Vector3 b, Vector3 c, SDL_Color color, float depth) {
        Triangle t;
        t.depth = depth;
        t.v[0] = project(a, color);
        t.v[1] = project(b, color);
        t.v[2] = project(c, color);
        _triangles.push_back(t);
    };
    // Where the edge from p (in front) to q (behind) crosses the near plane.
    auto cut = [nearZ](Vector3 p, Vector3 q) {
        float t = (p.z - nearZ) / (p.z - q.z);
        return Vector3::LerpUnclamped(p, q, t);
    };

    for (Renderer* r : app.Get<RenderWorld>().Renderers()) {
        const Mesh* mesh = r->drawnMesh();
        if (!mesh || mesh->triangles.empty()) {
            continue;
        }
        r->GetDrawnVertices(_local);
        const Matrix4x4 mv = view * r->transform().localToWorldMatrix();
        _view.resize(_local.size());
        for (size_t i = 0; i < _local.size(); ++i) {
            _view[i] = mv.MultiplyPoint3x4(_local[i]);
        }
        const Color base = r->drawnColor();
        const auto& tris = mesh->triangles;
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            Vector3 a = _view[static_cast<size_t>(tris[i])];
            Vector3 b = _view[static_cast<size_t>(tris[i + 1])];
            Vector3 c = _view[static_cast<size_t>(tris[i + 2])];
            Vector3 n = Vector3::Cross(b - a, c - a);
            // Front faces point towards the eye at the origin of view space.
            if (Vector3::Dot(n, a) >= 0.0f) {
                continue;
            }
            int inFront = (a.z >= nearZ) + (b.z >= nearZ) + (c.z >= nearZ);
            if (inFront == 0 || (a.z > farZ && b.z > farZ && c.z > farZ)) {
                continue;
            }
            float light = kAmbient + kDiffuse * std::max(0.0f, Vector3::Dot(n.normalized(), toLight));
            SDL_Color color{Byte(base.r * light), Byte(base.g * light), Byte(base.b * light), Byte(base.a)};
            float depth = (a.z + b.z + c.z) * (1.0f / 3.0f);
            if (inFront == 3) {
                emit(a, b, c, color, depth);
                continue;
            }
            // Rotate so that the lone vertex (in front or behind) comes first, keeping the winding.
            Vector3 v[3] = {a, b, c};
            bool lone = inFront == 1;
            int k = 0;
            while ((v[k].z >= nearZ) != lone) {
                ++k;
            }
            Vector3 p0 = v[k], p1 = v[(k + 1) % 3], p2 = v[(k + 2) % 3];
            if (lone) {
                emit(p0, cut(p0, p1), cut(p0, p2), color, depth);
            } else {
                Vector3 q1 = cut(p1, p0), q2 = cut(p2, p0);
                emit(q1, p1, p2, color, depth);
                emit(q1, p2, q2, color, depth);
            }
        }
    }

    _order.resize(_triangles.size());
    for (uint32_t i = 0; i < _order.size(); ++i) {
        _order[i] = i;
    }
    std::stable_sort(_order.begin(), _order.end(),
                     [this](uint32_t x, uint32_t y) { return _triangles[x].depth > _triangles[y].depth; });
    _vertices.resize(_triangles.size() * 3);
    for (size_t i = 0; i < _order.size(); ++i) {
        const Triangle& t = _triangles[_order[i]];
        _vertices[i * 3] = t.v[0];
        _vertices[i * 3 + 1] = t.v[1];
        _vertices[i * 3 + 2] = t.v[2];
    }
    if (!_vertices.empty()) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), nullptr,
                           0);
    }
}

} // namespace engine
