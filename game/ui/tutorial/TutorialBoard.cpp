#include "game/ui/tutorial/TutorialBoard.h"

#include "engine/core/AppState.h"

#include <utility>

namespace TutorialBoard {

namespace {

struct State {
    Lookup lookup;
};

// The board's own lookup: GridHelper.GetNode(x, y), its BasicNode's pile, its TopStack.
engine::Transform* BoardTopStack(int, int) {
    return nullptr;
}

} // namespace

engine::Transform* TopStack(int x, int y) {
    const Lookup& lookup = engine::AppState<State>().lookup;
    return lookup ? lookup(x, y) : BoardTopStack(x, y);
}

void SetLookup(Lookup lookup) {
    engine::AppState<State>().lookup = std::move(lookup);
}

} // namespace TutorialBoard
