/*
 * Counts the customers still to serve from the order tracker's events and rewrites the text after
 * each change. A level with 3 orders shows 3 when the orders are set and 1 after two completions.
 * The handlers are added on enable and taken off on disable, so a disabled counter misses events
 * and keeps its old number.
 */
#include "game/gameplay/orders/OrderTextController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/gameplay/orders/OrderTracker.h"

#include <string>

namespace {

using Handler = engine::Delegate<void()>;

} // namespace

void OrderTextController::OnEnable() {
    OrderTracker::OrdersSet().Add(Handler::Bind<&OrderTextController::SetOrderCount>(this));
    OrderTracker::ActiveOrderCompleted().Add(Handler::Bind<&OrderTextController::DecreaseOrderCount>(this));
}

void OrderTextController::OnDisable() {
    OrderTracker::OrdersSet().Remove(Handler::Bind<&OrderTextController::SetOrderCount>(this));
    OrderTracker::ActiveOrderCompleted().Remove(
        Handler::Bind<&OrderTextController::DecreaseOrderCount>(this));
}

void OrderTextController::SetOrderCount() {
    orderCount = static_cast<std::int32_t>(OrderTracker::Orders().size());
    ShowText();
}

void OrderTextController::DecreaseOrderCount() {
    --orderCount;
    ShowText();
}

void OrderTextController::ShowText() {
    if (engine::Text* text = FindText()) {
        text->SetText("Remaining Customer : " + std::to_string(orderCount));
    }
}

engine::Text* OrderTextController::FindText() {
    // Only a found text is kept: without one, each update searches and logs again.
    if (!_text) {
        _text = GetComponent<engine::Text>();
        if (!_text) {
            engine::Log::Error("OrderTextController on \"" + gameObject().name() +
                               "\" has no Text to write to");
        }
    }
    return _text;
}
