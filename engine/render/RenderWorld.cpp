/*
 * Unlists a camera, keeping the others in order.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

namespace engine {

void RenderWorld::Remove(Camera* c) {
    std::erase(_cameras, c);
}

} // namespace engine
