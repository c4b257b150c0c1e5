#pragma once
// Where the tutorial steps find what they point at: the top stack of the pile on a board
// cell (row x, column y), through the board's node lookup. Null when the cell has no node,
// no pile or no stack.
#include <functional>

namespace engine {
class Transform;
}

namespace TutorialBoard {

using Lookup = std::function<engine::Transform*(int x, int y)>;

engine::Transform* TopStack(int x, int y);

enum class TopState { None, Moving, Settled };
// None without a top stack; Moving while that stack is on its way somewhere (its pile is
// sending it, or the stack itself is transferring).
TopState TopStackState(int x, int y);

// Replaces the board lookup for the current Application (tests that stand a pile in for
// the board); an empty one restores it.
void SetLookup(Lookup lookup);

} // namespace TutorialBoard
