#pragma once
// Base of everything a canvas draws (images and texts): a colour, a tint set by a button's
// state, and whether presses stop here. What is drawn is the colour times the tint, with
// the alpha multiplied by every enabled canvas group above it. Needs a RectTransform.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/FadeTarget.h"

namespace engine {

class Canvas;

class Graphic : public Component, public FadeTarget {
  public:
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float GetAlpha() const override { return _color.a; }
    void SetAlpha(float alpha) override { _color.a = alpha; }

    // A raycast target takes presses (for the button above it) and hides what lies under it.
    // Unless set, a graphic is one exactly when it belongs to a button (a Button on its
    // object or an ancestor), so pictures and labels never hide what lies under them.
    bool raycastTarget() const;
    void SetRaycastTarget(bool value) { _raycastTarget = value ? Target::Yes : Target::No; }

    Color tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }

    // The colour as drawn: colour times tint, alpha times the canvas groups' alphas.
    Color DisplayColor() const;
    // Whether a press at this screen point stops here: a raycast target, no group above
    // it turns raycasts off, and the point lies in its hit area.
    bool HitTest(Vector2 screenPoint) const;

    RectTransform* rectTransform() const;
    // The canvas this graphic is drawn on, or null.
    Canvas* canvas() const;

  protected:
    // Whether the screen point lies in what this graphic covers; by default its rectangle.
    virtual bool HitArea(Vector2 screenPoint) const;

  private:
    enum class Target { Auto, Yes, No };

    Color _color = Color::white();
    Color _tint = Color::white();
    Target _raycastTarget = Target::Auto;
};

} // namespace engine
