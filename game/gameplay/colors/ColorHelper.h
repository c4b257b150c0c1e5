#pragma once
// The customer body mesh of each order colour, read once from "ColorMaterialContainer" on
// the first GetMaterial and kept for the run (state per Application).
#include "engine/render/Mesh.h"
#include "game/gameplay/stacks/StackColor.h"

#include <memory>

class ColorHelper {
  public:
    // Null, with one error naming the colour, for a colour the container does not list
    // (the customer then keeps its template's own mesh).
    static std::shared_ptr<const engine::Mesh> GetMaterial(StackColor stackColor);
    // Fills the table once. A missing or damaged container is reported by Resources and
    // leaves the table empty; it is not read again.
    static void Initialize();
};
