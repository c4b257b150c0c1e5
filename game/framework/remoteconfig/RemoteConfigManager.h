#pragma once
// Typed remote configuration values by key, each forwarded to the provider chosen by
// Customizer::RemoteConfigProvider. Ready within Initialize; a call before it logs a
// warning and gives the default value.
#include "game/framework/installer/IManager.h"
#include "game/framework/remoteconfig/IRemoteConfigProvider.h"

#include <memory>
#include <string>

class RemoteConfigManager : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _remoteConfigProvider != nullptr; }

    int GetInt(RemoteConfigTypes key, int defaultValue = 0);
    std::string GetString(RemoteConfigTypes key, std::string defaultValue = "");
    bool GetBool(RemoteConfigTypes key, bool defaultValue = false);
    float GetFloat(RemoteConfigTypes key, float defaultValue = 0.0f);
    template <typename T> T GetObject(RemoteConfigTypes key, T defaultValue = T{}) {
        IRemoteConfigProvider* provider = Provider("GetObject");
        return provider ? provider->GetObject<T>(key, std::move(defaultValue)) : defaultValue;
    }

  private:
    // Null, with the warning for call, before Initialize.
    IRemoteConfigProvider* Provider(const char* call) const;

    std::unique_ptr<IRemoteConfigProvider> _remoteConfigProvider;
};
