#pragma once
// Named sprites for the store's product icons, filled by content code at start-up and kept
// by the current Application. A name not registered gives null.
#include "engine/ui/Sprite.h"

#include <string>
#include <string_view>

class ProductIconTable {
  public:
    static void Register(const std::string& name, engine::Sprite sprite);
    static const engine::Sprite* Find(std::string_view name);
};
