/*
 * Shows the title, then replaces it with the main menu after a timer that starts when the panel is
 * shown.
 */
#include "game/ui/screens/IntroPanel.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/framework/uisystem/UITypes.h"

void IntroPanel::OnShown() {
    // Not awaited: OnShown goes on to the base class while the task waits out its delay.
    GoToMainMenu().Forget();
    PanelBase::OnShown();
}

engine::Task<void> IntroPanel::GoToMainMenu() {
    co_await engine::Delay(3000);
    UIManager* ui = GameInstaller::Instance()->SystemLocator().UIManager();
    ui->Hide(UITypes::IntroPanel);
    ui->Show(UITypes::MainMenuPanel, nullptr);
}
