/*
 * Answers reads from a map of std::any values taken from DefaultRemoteData at construction.
 * GetInt, GetString and GetBool share one order of checks: an absent key gives the caller's
 * default, an empty value gives the type's zero value, and a stored type without a conversion
 * throws. GetFloat and GetObjectValue check only for the absent key and then use the stored value
 * as it is.
 */
#include "game/framework/remoteconfig/TestRemoteConfigProvider.h"

#include "game/framework/remoteconfig/DefaultRemoteData.h"

#include <stdexcept>
#include <vector>

namespace {

using TextList = std::vector<std::string>;

// Being noreturn lets the getters end with this call and no return statement after it.
[[noreturn]] void ConversionError(const char* to) {
    throw std::invalid_argument(std::string("The remote configuration value cannot be converted to ") + to);
}

} // namespace

TestRemoteConfigProvider::TestRemoteConfigProvider() {
    DefaultRemoteData data;
    _remoteConfigDictionary = data.RemoteConfigDictionary();
}

std::unique_ptr<IRemoteConfigProvider> TestRemoteConfigProvider::CreateSelf() const {
    // The new provider runs its own constructor and loads its own map; this object's map is not
    // copied.
    return std::make_unique<TestRemoteConfigProvider>();
}

void TestRemoteConfigProvider::Initialize(ReadyCallback onReady) {
    if (onReady) {
        onReady();
    }
}

int TestRemoteConfigProvider::GetInt(RemoteConfigTypes key, int defaultValue) {
    auto it = _remoteConfigDictionary.find(key);
    if (it == _remoteConfigDictionary.end()) {
        return defaultValue;
    }
    const std::any& value = it->second;
    // Present but empty is not the same as absent: GetInt(key, 5) gives 0 here, but 5 for a key
    // that is not in the map.
    if (!value.has_value()) {
        return 0;
    }
    if (const int* i = std::any_cast<int>(&value)) {
        return *i;
    }
    ConversionError("int");
}

std::string TestRemoteConfigProvider::GetString(RemoteConfigTypes key, std::string defaultValue) {
    auto it = _remoteConfigDictionary.find(key);
    if (it == _remoteConfigDictionary.end()) {
        return defaultValue;
    }
    const std::any& value = it->second;
    if (!value.has_value()) {
        return "";
    }
    if (const int* i = std::any_cast<int>(&value)) {
        return std::to_string(*i);
    }
    // Items are joined by bare commas with no escaping: "L1" and "L2" give "L1,L2", and an empty
    // list gives the empty text. A comma inside an item cannot be told from a separator.
    if (const TextList* list = std::any_cast<TextList>(&value)) {
        std::string text;
        for (size_t n = 0; n < list->size(); ++n) {
            if (n > 0) {
                text += ',';
            }
            text += (*list)[n];
        }
        return text;
    }
    ConversionError("text");
}

bool TestRemoteConfigProvider::GetBool(RemoteConfigTypes key, bool defaultValue) {
    auto it = _remoteConfigDictionary.find(key);
    if (it == _remoteConfigDictionary.end()) {
        return defaultValue;
    }
    const std::any& value = it->second;
    if (!value.has_value()) {
        return false;
    }
    if (const int* i = std::any_cast<int>(&value)) {
        return *i != 0;
    }
    ConversionError("bool");
}

float TestRemoteConfigProvider::GetFloat(RemoteConfigTypes key, float defaultValue) {
    auto it = _remoteConfigDictionary.find(key);
    if (it == _remoteConfigDictionary.end()) {
        return defaultValue;
    }
    // any_cast needs the exact type, so a stored int 3 throws instead of giving 3.0, and so does
    // an empty value.
    return std::any_cast<float>(it->second);
}

std::any TestRemoteConfigProvider::GetObjectValue(RemoteConfigTypes key, std::any defaultValue) {
    auto it = _remoteConfigDictionary.find(key);
    if (it == _remoteConfigDictionary.end()) {
        return defaultValue;
    }
    return it->second;
}
