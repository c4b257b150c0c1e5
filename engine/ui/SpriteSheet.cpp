/*
 * Keeps a process-wide list of named sheets and, in each sheet, a list of named sprites, both
 * searched in order by exact name. The lists hold pointers to separately allocated objects, so
 * growing a list leaves references to its entries valid.
 */
#include "engine/ui/SpriteSheet.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::unique_ptr<SpriteSheet>>& Registry() {
    // Built on the first call, so sheets can be registered even during static initialisation.
    static std::vector<std::unique_ptr<SpriteSheet>> sheets;
    return sheets;
}
} // namespace

SpriteSheet& SpriteSheet::GetOrCreate(std::string_view name) {
    if (SpriteSheet* s = Find(name)) {
        return *s;
    }
    // The name is copied, so the caller's view need only last for this call.
    Registry().push_back(std::make_unique<SpriteSheet>(std::string(name)));
    return *Registry().back();
}

SpriteSheet* SpriteSheet::Find(std::string_view name) {
    for (auto& s : Registry()) {
        if (s->name() == name) {
            return s.get();
        }
    }
    return nullptr;
}

void SpriteSheet::Remove(std::string_view name) {
    // An unknown name removes nothing.
    std::erase_if(Registry(), [name](const std::unique_ptr<SpriteSheet>& s) { return s->name() == name; });
}

Sprite& SpriteSheet::Add(Sprite sprite) {
    for (auto& s : _sprites) {
        if (s->name() == sprite.name()) {
            *s = std::move(sprite);
            return *s;
        }
    }
    _sprites.push_back(std::make_unique<Sprite>(std::move(sprite)));
    return *_sprites.back();
}

const Sprite* SpriteSheet::FindSprite(std::string_view spriteName) const {
    for (const auto& s : _sprites) {
        if (s->name() == spriteName) {
            return s.get();
        }
    }
    return nullptr;
}

} // namespace engine
