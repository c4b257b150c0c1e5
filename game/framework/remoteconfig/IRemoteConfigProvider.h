#pragma once
// Typed answers about the remote configuration keys: the value for a key, or the caller's
// default when the key has no value. Conversion errors are thrown to the caller.
#include "game/framework/installer/IManager.h"
#include "game/framework/remoteconfig/RemoteConfigTypes.h"

#include <any>
#include <memory>
#include <string>

class IRemoteConfigProvider {
  public:
    virtual ~IRemoteConfigProvider() = default;

    virtual std::unique_ptr<IRemoteConfigProvider> CreateSelf() const = 0;
    virtual void Initialize(ReadyCallback onReady) = 0;
    virtual int GetInt(RemoteConfigTypes key, int defaultValue = 0) = 0;
    virtual std::string GetString(RemoteConfigTypes key, std::string defaultValue = "") = 0;
    virtual bool GetBool(RemoteConfigTypes key, bool defaultValue = false) = 0;
    virtual float GetFloat(RemoteConfigTypes key, float defaultValue = 0.0f) = 0;
    // The stored value itself, or the default; an empty std::any stands for "nothing stored".
    virtual std::any GetObjectValue(RemoteConfigTypes key, std::any defaultValue) = 0;

    // The value as T without conversion (std::bad_any_cast for another type); a key that
    // holds nothing gives the empty value of T.
    template <typename T> T GetObject(RemoteConfigTypes key, T defaultValue = T{}) {
        std::any value = GetObjectValue(key, std::any(std::move(defaultValue)));
        if (!value.has_value()) {
            return T{};
        }
        return std::any_cast<T>(std::move(value));
    }
};
