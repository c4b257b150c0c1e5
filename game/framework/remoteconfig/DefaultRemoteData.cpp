#include "game/framework/remoteconfig/DefaultRemoteData.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

const std::map<RemoteConfigTypes, std::any>& DefaultRemoteData::RemoteConfigDictionary() {
    if (!_remoteConfigDictionary) {
        std::map<RemoteConfigTypes, std::any> values;
        const std::optional<std::vector<std::string>> names = LocalConfigData().ActiveLevelNames;
        values[RemoteConfigTypes::ActiveLevelNames] = names ? std::any(*names) : std::any();
        values[RemoteConfigTypes::StartLoopLevelIndex] = LocalConfigData().StartLoopLevelIndex;
        _remoteConfigDictionary = std::move(values);
    }
    return *_remoteConfigDictionary;
}

::LocalConfigData DefaultRemoteData::LocalConfigData() {
    if (_localConfigData) {
        return *_localConfigData;
    }
    if (_localConfigDataBroken) {
        return {};
    }
    // Checked first so that a missing asset gives only the warning, not a load error too.
    if (engine::Resources::Exists("LocalConfigData")) {
        _localConfigData = engine::Resources::Load<::LocalConfigData>("LocalConfigData");
        if (!_localConfigData) {
            // The asset is there but does not read, which the load has reported; it is not
            // "not found", and it is not read again.
            _localConfigDataBroken = true;
            return {};
        }
    }
    if (!_localConfigData) {
        engine::Log::Warning("LocalConfigData not found in Resources");
        return {};
    }
    return *_localConfigData;
}
