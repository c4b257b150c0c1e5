#include "engine/render/RenderWorld.h"

#include <algorithm>

namespace engine {

void RenderWorld::Remove(Camera* c) {
    std::erase(_cameras, c);
}

void RenderWorld::Add(Renderer* r, std::size_t& slot) {
    slot = _renderers.size();
    _renderers.push_back(r);
    _slots.push_back(&slot);
}

void RenderWorld::Remove(std::size_t& slot) {
    _renderers[slot] = nullptr;
    _slots[slot] = nullptr;
    ++_gaps;
    if (_gaps * 2 > _renderers.size()) {
        Compact();
    }
}

const std::vector<Renderer*>& RenderWorld::Renderers() const {
    if (_gaps > 0) {
        Compact();
    }
    return _renderers;
}

void RenderWorld::Compact() const {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        if (_renderers[i]) {
            _renderers[kept] = _renderers[i];
            _slots[kept] = _slots[i];
            *_slots[kept] = kept;
            ++kept;
        }
    }
    _renderers.resize(kept);
    _slots.resize(kept);
    _gaps = 0;
}

} // namespace engine
