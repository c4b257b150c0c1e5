/*
 * Turns key presses into setting changes and logs what was stored. Update calls Toggle, whose
 * SetSetting raises OnSettingChanged before it returns, so the log line is written inside the key
 * handling. The handler gets only the type and reads the value back from the manager, which has
 * stored it by then. Start logs the Sound value once without changing it.
 */
#include "game/framework/settings/SettingSystemTest.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/settings/SettingManager.h"

#include <array>
#include <charconv>
#include <string>

namespace {
::SettingManager& Settings() {
    return *GameInstaller::Instance()->SystemLocator().SettingManager();
}

std::string NameOf(SettingType type) {
    switch (type) {
    case SettingType::Sound:
        return "Sound";
    case SettingType::Haptic:
        return "Haptic";
    case SettingType::Music:
        return "Music";
    }
    // Reached by a value outside the enum: 7 cast to SettingType gives "7".
    return std::to_string(static_cast<int>(type));
}

// The shortest text that reads back as the same number: 1, 0, 0.5.
std::string Shortest(float value) {
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    return ec == std::errc() ? std::string(buffer.data(), end) : std::to_string(value);
}

void Toggle(SettingType type) {
    float value = 0.0f;
    Settings().GetSetting(type, value);
    // Starting from 0.5, the first press stores 1 and the second stores 0.
    Settings().SetSetting(type, value == 1.0f ? 0.0f : 1.0f);
}
} // namespace

void SettingSystemTest::Start() {
    Settings().OnSettingChanged.Add(
        engine::Delegate<void(SettingType)>::Bind<&SettingSystemTest::OnSettingChanged>(this));
    float sound = 0.0f;
    Settings().GetSetting(SettingType::Sound, sound);
    engine::Log::Info("Setting: " + NameOf(SettingType::Sound) + " " + Shortest(sound));
}

void SettingSystemTest::Update() {
    const engine::Keyboard& keyboard = engine::Keyboard::Instance();
    if (keyboard.GetKeyDown(engine::Key::Q)) {
        Toggle(SettingType::Sound);
    }
    if (keyboard.GetKeyDown(engine::Key::W)) {
        Toggle(SettingType::Music);
    }
}

void SettingSystemTest::OnSettingChanged(SettingType settingType) {
    // A Haptic change also raises the event and is dropped here.
    if (settingType != SettingType::Sound && settingType != SettingType::Music) {
        return;
    }
    float value = 0.0f;
    Settings().GetSetting(settingType, value);
    engine::Log::Info("Setting Changed " + NameOf(settingType) + " " + Shortest(value));
}
