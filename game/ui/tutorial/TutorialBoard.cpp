/*
 * Finds the top stack of a board cell and tells whether it is moving. Both public queries go
 * through TopStack, which prefers the replacement lookup kept in the per-application state and
 * otherwise walks from node to pile to stack.
 */
#include "game/ui/tutorial/TutorialBoard.h"

#include "engine/core/AppState.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/StackController.h"

#include <utility>

namespace TutorialBoard {

namespace {

struct State {
    Lookup lookup;
};

engine::Transform* BoardTopStack(int x, int y) {
    auto* node = dynamic_cast<BasicNode*>(GridHelper::GetNode(x, y));
    BanknoteStack* pile = node ? node->GetBanknote() : nullptr;
    StackController* top = pile ? pile->TopStack() : nullptr;
    return top ? &top->transform() : nullptr;
}

} // namespace

engine::Transform* TopStack(int x, int y) {
    const Lookup& lookup = engine::AppState<State>().lookup;
    return lookup ? lookup(x, y) : BoardTopStack(x, y);
}

TopState TopStackState(int x, int y) {
    engine::Transform* top = TopStack(x, y);
    if (!top) {
        return TopState::None;
    }
    // A replacement lookup may return a transform without a StackController; that counts as
    // Settled.
    const auto* stack = top->gameObject().GetComponent<StackController>();
    if (stack && stack->IsTransfering) {
        return TopState::Moving;
    }
    // The pile check reads the real board, so it is skipped while a replacement lookup decides
    // what stands on the cell.
    if (!engine::AppState<State>().lookup) {
        auto* node = dynamic_cast<BasicNode*>(GridHelper::GetNode(x, y));
        if (node && node->GetBanknote() && node->GetBanknote()->OnTransfer) {
            return TopState::Moving;
        }
    }
    return TopState::Settled;
}

void SetLookup(Lookup lookup) {
    engine::AppState<State>().lookup = std::move(lookup);
}

} // namespace TutorialBoard
