#pragma once
// A cover over the whole canvas in its colour, except a hole: the object's own rectangle,
// as the ellipse inside it (Circle) or the rectangle itself (Rectangle). The hole follows
// the object's world position and scale, so a cover under a moving pointer moves its hole
// with it; rotation is ignored. As a raycast target it takes presses everywhere on the
// canvas except in the hole. Without a canvas it covers the screen.
#include "engine/ui/Graphic.h"

namespace engine {

enum class HoleShape { Circle, Rectangle };

class HoleCover : public Graphic {
  public:
    HoleShape shape() const { return _shape; }
    void SetShape(HoleShape shape) { _shape = shape; }

    // What it covers and the hole in it, in world units (screen pixels on a canvas).
    Rect CoverRect() const;
    Rect HoleRect() const;
    bool InHole(Vector2 screenPoint) const;

  protected:
    bool HitArea(Vector2 screenPoint) const override;

  private:
    HoleShape _shape = HoleShape::Circle;
};

} // namespace engine
