/*
 * Maps configuration keys to their text names through one constant table, built on first use and
 * kept for the rest of the run.
 */
#include "game/framework/remoteconfig/RemoteConfigTypesExtensions.h"

#include <map>
#include <stdexcept>

namespace {
const std::map<RemoteConfigTypes, std::string>& Names() {
    static const std::map<RemoteConfigTypes, std::string> names = {
        {RemoteConfigTypes::ActiveLevelNames, "ActiveLevelNames"},
        {RemoteConfigTypes::StartLoopLevelIndex, "StartLoopLevelIndex"},
    };
    return names;
}
} // namespace

const std::string& RemoteConfigTypesExtensions::GetKey(RemoteConfigTypes remoteConfigType) {
    auto it = Names().find(remoteConfigType);
    // BaseUICanvasName, with value 0, ends here and its message names the key as '0'.
    if (it == Names().end()) {
        throw std::out_of_range("The given key '" + std::to_string(static_cast<int>(remoteConfigType)) +
                                "' was not present in the dictionary.");
    }
    return it->second;
}
