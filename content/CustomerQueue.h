#pragma once
// The customer queue of the main scene: an object "CustomerQueue" with its CaseManager, at
// the world origin without rotation (the walk away to x = 20 assumes it). Customers stand at
// z = 0 on x = 0, -10, -20 ... facing the board, which lies towards -z.
namespace engine {
class GameObject;
}

namespace content {

// Built inactive when active is false: enabling it subscribes on the bus, so the event
// manager must be ready by then.
engine::GameObject* BuildCustomerQueue(bool active = true);

} // namespace content
