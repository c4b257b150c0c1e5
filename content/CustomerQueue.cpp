#include "content/CustomerQueue.h"

#include "engine/scene/GameObject.h"
#include "game/gameplay/customers/CaseManager.h"

namespace content {

engine::GameObject* BuildCustomerQueue() {
    engine::GameObject* queue = engine::GameObject::Create("CustomerQueue");
    queue->AddComponent<CaseManager>();
    return queue;
}

} // namespace content
