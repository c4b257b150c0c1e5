#pragma once
// The coin counter widget: a coin and the "Coin" balance with " $" (CoinPanelController) on
// a dark plate of CoinCounterSize reference pixels. The counter pulses about its centre.
//
// To put it on a screen, call AddCoinCounter from the screen template's builder; the screen
// must be shown only after the exchange manager is ready (the counter reads it when it is
// enabled). The in-game overlay "GamePlayPanel" has it in the top right corner:
//   content::store::AddCoinCounter(root.transform(), {1, 1}, {-30, -30});
// With opensStore a tap on it shows the store screen ("StorePanel").
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content::store {

inline constexpr engine::Vector2 CoinCounterSize{320, 130};

// corner: the parent's anchor point the widget's matching corner sits at (e.g. {0, 1} top
// left); offset: that corner's distance from it.
engine::GameObject* AddCoinCounter(engine::Transform& parent, engine::Vector2 corner, engine::Vector2 offset,
                                   bool opensStore = true);

} // namespace content::store
