/*
 * Assembles the queue object while it is switched off and enables it only on request.
 */
#include "content/CustomerQueue.h"

#include "engine/scene/GameObject.h"
#include "game/gameplay/customers/CaseManager.h"

namespace content {

engine::GameObject* BuildCustomerQueue(bool active) {
    engine::GameObject* queue = engine::GameObject::Create("CustomerQueue");
    // Must come before AddComponent, so that CaseManager is not enabled as it is added.
    queue->SetActive(false);
    queue->AddComponent<CaseManager>();
    // Otherwise the caller has to activate the returned object.
    if (active) {
        queue->SetActive(true);
    }
    return queue;
}

} // namespace content
