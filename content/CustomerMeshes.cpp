// The customer body of each order colour, registered by name for "ColorMaterialContainer".
#include "content/Palette.h"
#include "content/Shapes.h"
#include "content/Templates.h"
#include "engine/resources/Resources.h"
#include "game/gameplay/stacks/StackColorName.h"

#include <string>

namespace content {

void RegisterCustomerMeshes() {
    for (StackColor color : palette::OrderColors) {
        // A rounded body about 1.6 wide and 2.4 tall, standing on its origin.
        auto body = CylinderMesh(1.6f, 2.4f, palette::Of(color), 24);
        body->name = "CustomerBody_" + StackColorName(color);
        engine::Resources::RegisterMesh(std::string(CustomerBodyMeshes) + StackColorName(color), body);
    }
}

} // namespace content
