#pragma once
// A headless game for the benchmarks: a manual clock stepped 1/60 s a frame, the shipped
// templates, stored preferences in a scratch folder of its own, and an installer with the
// given managers, stepped until they have started. The console log is off while it lives.
#include "bench/support/ScratchPrefs.h"
#include "content/Templates.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/framework/installer/GameInstaller.h"

#include <string>
#include <vector>

class BenchGame {
  public:
    static constexpr float Frame = 1.0f / 60.0f;

    BenchGame(const std::string& name, std::vector<ManagerEnums> managers) : _prefs(name) {
        content::RegisterTemplates();
        GameInstallerConfig config;
        config.Managers = std::move(managers);
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        for (int i = 0; i < 10; ++i) {
            Tick();
        }
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    void Tick() {
        _clock.Advance(Frame * 1000.0);
        _app.Tick(Frame);
    }
    engine::Application& app() { return _app; }

  private:
    ScratchPrefs _prefs;
    engine::ManualClock _clock;
    engine::Application _app{&_clock};
};
