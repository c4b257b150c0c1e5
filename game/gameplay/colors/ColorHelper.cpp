/*
 * Looks up a mesh by colour in a table held in application state. GetMaterial fills the table on
 * demand through Initialize, which copies the entries out of the loaded container; later calls
 * only search the map.
 */
#include "game/gameplay/colors/ColorHelper.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/gameplay/colors/ColorMaterialContainer.h"
#include "game/gameplay/stacks/StackColorName.h"

#include <cstdint>
#include <map>

namespace {

struct ColorHelperState {
    std::map<StackColor, std::shared_ptr<const engine::Mesh>> _colorMaterialDictionary;
    std::int32_t _requiredCardCount = 0;
    bool _isInitialized = false;
};

ColorHelperState& State() {
    return engine::AppState<ColorHelperState>();
}

constexpr const char* ContainerName = "ColorMaterialContainer";

} // namespace

std::shared_ptr<const engine::Mesh> ColorHelper::GetMaterial(StackColor stackColor) {
    // Taken before Initialize runs, yet it sees the filled table, because Initialize works on the
    // same state object and not on a copy.
    ColorHelperState& state = State();
    if (!state._isInitialized) {
        Initialize();
    }
    auto it = state._colorMaterialDictionary.find(stackColor);
    if (it == state._colorMaterialDictionary.end()) {
        engine::Log::Error("No mesh for the colour " + StackColorName(stackColor) + " in " + ContainerName);
        return nullptr;
    }
    return it->second;
}

void ColorHelper::Initialize() {
    ColorHelperState& state = State();
    if (state._isInitialized) {
        return;
    }
    // Set before loading, so a failed load also counts as done. Later lookups then find an empty
    // table and log the missing colour without trying the load again.
    state._isInitialized = true;
    const ColorMaterialContainer* container = engine::Resources::Load<ColorMaterialContainer>(ContainerName);
    if (!container) {
        return;
    }
    for (const MaterialIndex& entry : container->MaterialIndexList()) {
        // emplace keeps an entry that is already there, so the first mesh listed for a colour
        // wins.
        state._colorMaterialDictionary.emplace(entry.stackColor, entry.material);
    }
    state._requiredCardCount = container->GetRequiredCardCount();
}
