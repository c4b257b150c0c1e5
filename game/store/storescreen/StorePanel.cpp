/*
 * Runs the store overlay: showing it builds the store contents, and its close button hides it
 * through the UI manager. Open and Close only send requests to that manager.
 */
#include "game/store/storescreen/StorePanel.h"

#include "engine/ui/Button.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/store/storescreen/StoreController.h"

void StorePanel::Awake() {
    OverlayBase::Awake();
    SetBlocksBoardInput(true);
}

void StorePanel::OnEnable() {
    // Added on enable and removed on disable, so repeated showing does not stack up handlers.
    if (closeButton) {
        closeButton->onClick.Add(engine::Delegate<void()>::Bind<&StorePanel::Close>(this));
    }
}

void StorePanel::OnDisable() {
    if (closeButton) {
        closeButton->onClick.Remove(engine::Delegate<void()>::Bind<&StorePanel::Close>(this));
    }
}

void StorePanel::Show(std::shared_ptr<IBaseUIData> data) {
    OverlayBase::Show(std::move(data));
    if (storeController) {
        // Called on every Show; the controller itself ignores calls after the first.
        storeController->Initialize();
    }
}

void StorePanel::Close() {
    GameInstaller::Instance()->SystemLocator().UIManager()->Hide(UITypes::StorePanel);
}

void StorePanel::Open() {
    GameInstaller::Instance()->SystemLocator().UIManager()->Show(UITypes::StorePanel);
}
