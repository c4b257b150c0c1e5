#pragma once
// Placeholder until this system is built: reports ready inside Initialize and has no
// provider yet.
#include "game/framework/installer/IManager.h"

#include <memory>

class TutorialManager final : public IManager {
public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _ready; }

private:
    bool _ready = false;
};
