#pragma once
// A named set of named sprites. Sheets are registered process-wide so that rich text can
// name one (<sprite="Sheet" name="Name">). The registry owns every sheet and a sheet owns
// its sprites; pointers to both stay valid until the sheet is removed.
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteSheet {
  public:
    explicit SpriteSheet(std::string name) : _name(std::move(name)) {}

    // The sheet registered under that name, made empty on first use.
    static SpriteSheet& GetOrCreate(std::string_view name);
    // Null when no sheet has that name.
    static SpriteSheet* Find(std::string_view name);
    // Drops the sheet and its sprites (tests use it to start clean).
    static void Remove(std::string_view name);

    const std::string& name() const { return _name; }
    // Adds a sprite, or replaces the one of the same name in place (pointers to it stay valid).
    Sprite& Add(Sprite sprite);
    // Null when the sheet has no sprite of that name.
    const Sprite* FindSprite(std::string_view spriteName) const;
    size_t Count() const { return _sprites.size(); }

  private:
    std::string _name;
    std::vector<std::unique_ptr<Sprite>> _sprites;
};

} // namespace engine
