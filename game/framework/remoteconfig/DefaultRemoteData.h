#pragma once
// Builds the map of remote configuration values from the "LocalConfigData" asset. A missing
// asset is warned about on every read and stands in as a fresh, empty LocalConfigData; so does
// an asset that does not read, reported once by the load.
#include "game/framework/remoteconfig/LocalConfigData.h"
#include "game/framework/remoteconfig/RemoteConfigTypes.h"

#include <any>
#include <map>
#include <optional>

class DefaultRemoteData {
  public:
    // Built once: ActiveLevelNames (the text list, or nothing) and StartLoopLevelIndex (an int).
    const std::map<RemoteConfigTypes, std::any>& RemoteConfigDictionary();
    // The loaded asset, kept once found; without one a fresh instance that is not kept.
    ::LocalConfigData LocalConfigData();

  private:
    const ::LocalConfigData* _localConfigData = nullptr;
    bool _localConfigDataBroken = false;
    std::optional<std::map<RemoteConfigTypes, std::any>> _remoteConfigDictionary;
};
