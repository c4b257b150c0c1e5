/*
 * Keeps the icon sprites in a map held by the application state, which Register writes and Find
 * reads.
 */
#include "game/store/product/ProductIconTable.h"

#include "engine/core/AppState.h"

#include <map>

namespace {
struct IconTableState {
    // The transparent comparison lets Find search by string_view without building a std::string.
    std::map<std::string, engine::Sprite, std::less<>> sprites;
};
} // namespace

void ProductIconTable::Register(const std::string& name, engine::Sprite sprite) {
    engine::AppState<IconTableState>().sprites[name] = std::move(sprite);
}

const engine::Sprite* ProductIconTable::Find(std::string_view name) {
    auto& sprites = engine::AppState<IconTableState>().sprites;
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}
