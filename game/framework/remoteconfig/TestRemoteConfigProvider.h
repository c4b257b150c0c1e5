#pragma once
// Serves the values of the local "LocalConfigData" asset; contacts no service. The values are
// read when the provider is constructed.
#include "game/framework/remoteconfig/IRemoteConfigProvider.h"

#include <map>

class TestRemoteConfigProvider : public IRemoteConfigProvider {
  public:
    TestRemoteConfigProvider();

    std::unique_ptr<IRemoteConfigProvider> CreateSelf() const override;
    // Calls onReady at once.
    void Initialize(ReadyCallback onReady) override;
    int GetInt(RemoteConfigTypes key, int defaultValue = 0) override;
    std::string GetString(RemoteConfigTypes key, std::string defaultValue = "") override;
    bool GetBool(RemoteConfigTypes key, bool defaultValue = false) override;
    // Only a stored float is served; any other stored kind throws std::bad_any_cast.
    float GetFloat(RemoteConfigTypes key, float defaultValue = 0.0f) override;
    std::any GetObjectValue(RemoteConfigTypes key, std::any defaultValue) override;

  private:
    std::map<RemoteConfigTypes, std::any> _remoteConfigDictionary;
};
