#pragma once

namespace content {

// The store's icon sprites: every product's icon and "ProductIcons/{type}/{subtype}" for
// the content kinds the catalogue holds. Procedural shapes.
void RegisterProductIcons();

} // namespace content
