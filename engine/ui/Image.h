#pragma once
// A picture on a canvas: its sprite stretched over its rectangle and tinted by its colour,
// or a plain rectangle of its colour without a sprite. The sprite is kept by its owner
// (usually a SpriteSheet) and must outlive its use here.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
  public:
    const Sprite* sprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

  private:
    const Sprite* _sprite = nullptr;
};

} // namespace engine
