#pragma once
// The screen that hosts the store: a screen of the Overlay layer, so it draws above the
// in-game overlay (shown before it) and below the blocker layer, where floating texts show.
// Showing it builds the store once (StoreController::Initialize); its close button hides it.
// While it is shown no press reaches the board. Open() is what a tap on the coin counter does.
#include "game/framework/uisystem/LayerBases.h"

#include <memory>
#include <string_view>

namespace engine {
class Button;
} // namespace engine
class StoreController;

namespace UITypes {
inline constexpr std::string_view StorePanel = "StorePanel";
} // namespace UITypes

class StorePanel : public OverlayBase {
  public:
    // Set by the template.
    StoreController* storeController = nullptr;
    engine::Button* closeButton = nullptr;

    void Show(std::shared_ptr<IBaseUIData> data) override;
    // Hides the store through the UI manager.
    void Close();
    // Shows the store through the UI manager.
    static void Open();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
