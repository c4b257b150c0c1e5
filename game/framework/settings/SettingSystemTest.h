#pragma once
// Keyboard check of the settings: Q toggles Sound and W toggles Music between 1 and 0
// (anything but exactly 1 becomes 1); every Sound or Music change is logged. Needs a
// registered setting manager when it starts.
#include "engine/scene/Component.h"
#include "game/framework/settings/SettingType.h"

class SettingSystemTest : public engine::Component {
  protected:
    void Start() override;
    void Update() override;

  private:
    void OnSettingChanged(SettingType settingType);
};
