#pragma once
// A procedural picture: a rectangle, rounded rectangle or circle with a fill and an
// optional outline. It stretches to the rectangle it is drawn in; corner radius and outline
// width are in that rectangle's units (pixels on a canvas at scale 1). size is the
// picture's natural size, used where no rectangle is given (an inline sprite in text keeps
// this aspect ratio).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class SpriteShape { Rectangle, RoundedRectangle, Circle };

// A shape drawn over the sprite's own, inside the part of its rectangle from min to max
// (fractions of the rectangle, origin at the bottom-left); the corner radius is a fraction
// of the rectangle's shorter side. Layers make pictures such as a face or a ribbon.
struct SpriteLayer {
    SpriteShape shape = SpriteShape::Rectangle;
    Color fill = Color::white();
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    float cornerRadius = 0.0f;
};

class Sprite {
  public:
    Sprite() = default;
    Sprite(std::string name, SpriteShape shape, Color fill = Color::white())
        : _name(std::move(name)), _shape(shape), _fill(fill) {}

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    SpriteShape shape() const { return _shape; }
    void SetShape(SpriteShape shape) { _shape = shape; }
    Color fillColor() const { return _fill; }
    void SetFillColor(Color c) { _fill = c; }
    Color outlineColor() const { return _outline; }
    void SetOutlineColor(Color c) { _outline = c; }
    // 0 draws no outline.
    float outlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float pixels) { _outlineWidth = pixels; }
    float cornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float pixels) { _cornerRadius = pixels; }
    Vector2 size() const { return _size; }
    void SetSize(Vector2 s) { _size = s; }
    // Drawn in order over the sprite's shape, tinted alike.
    const std::vector<SpriteLayer>& layers() const { return _layers; }
    void AddLayer(const SpriteLayer& layer) { _layers.push_back(layer); }

  private:
    std::string _name;
    SpriteShape _shape = SpriteShape::Rectangle;
    Color _fill = Color::white();
    Color _outline = Color::black();
    float _outlineWidth = 0.0f;
    float _cornerRadius = 0.0f;
    Vector2 _size{100, 100};
    std::vector<SpriteLayer> _layers;
};

} // namespace engine
