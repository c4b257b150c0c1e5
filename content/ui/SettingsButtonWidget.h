#pragma once
// The settings gear with its sound and haptic toggles, for the in-game overlay. It sits in
// the given top corner (the one opposite the coin counter) and unfolds towards the middle
// of the screen. Sizes are reference pixels: the background is 120 high, 120 wide closed
// and 300 open. Start the component only once the setting manager is registered (the
// overlay is shown after every manager is ready).
namespace engine {
class RectTransform;
}

class SettingsButton;

namespace content::ui {

enum class ScreenCorner { TopLeft, TopRight };

// Builds the widget as a child of parent and wires the three buttons' clicks to it.
SettingsButton* AttachSettingsButton(engine::RectTransform& parent,
                                     ScreenCorner corner = ScreenCorner::TopLeft);

} // namespace content::ui
