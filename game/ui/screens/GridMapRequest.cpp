#include "game/ui/screens/GridMapRequest.h"

#include "engine/resources/Resources.h"
#include "game/gameplay/map/GridMapContainer.h"

// The grid's map lookup: the level's map from the "GridMapContainer" asset.
void RequestGridMap(std::int32_t level) {
    if (auto* container = engine::Resources::Load<GridMapContainer>("GridMapContainer")) {
        container->GetMap(level);
    }
}
