#pragma once
// The shared look of the screens: colours, sizes in reference pixels (1080 x 1920) and the
// procedural sprites of the "UI" sheet, plus small helpers to lay widgets out.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
class RectTransform;
class Sprite;
class Transform;
} // namespace engine

namespace content::ui {

inline constexpr engine::Vector2 ReferenceResolution{1080, 1920};
// How far down from the top the gameplay overlay's plates (level badge and customer counter)
// reach; the scene is framed below them.
inline constexpr float OverlayDepth = 332.0f;
inline constexpr engine::Color PlateColor{0.09f, 0.11f, 0.16f, 0.86f};
inline constexpr engine::Color PlateEdge{1, 1, 1, 0.18f};
inline constexpr engine::Color CoverColor{0, 0, 0, 0.7f};
inline constexpr float BodyTextSize = 54.0f;
inline constexpr float TitleTextSize = 150.0f;
inline constexpr float ButtonTextSize = 76.0f;
// How far a button's darker bottom edge shows below its face.
inline constexpr float ButtonEdge = 18.0f;

// A sprite of the "UI" sheet, made on first use: "Plate" (dark rounded plate), "Circle",
// "Rounded" (white rounded rectangle, for shapes tinted by their image colour), "Pill"
// (the same, rounder: buttons and badges), "HandSkin" (white with a dark outline).
const engine::Sprite* UISprite(const std::string& name);

// A UI child stretched over its parent.
engine::GameObject* Stretched(const std::string& name, engine::Transform& parent);
// A UI child of a fixed size at an anchor, its pivot at the same fraction of itself.
engine::GameObject* Anchored(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size);

// A label of the given size, centred in its parent (bold for titles and buttons).
engine::Text* Label(const std::string& name, engine::Transform& parent, const std::string& text, float size,
                    bool bold, engine::Color color = engine::Color::white());

// A large rounded button: its own image is the darker bottom edge, a child "Face" (the
// button's target graphic) sits above it, and a bold white label is centred on the face.
struct ButtonParts {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
};
ButtonParts MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                       engine::Vector2 position, engine::Vector2 size, engine::Color face, engine::Color edge,
                       const std::string& label);

} // namespace content::ui
