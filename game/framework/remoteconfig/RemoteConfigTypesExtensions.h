#pragma once
// Text names of the remote configuration keys. BaseUICanvasName has none.
#include "game/framework/remoteconfig/RemoteConfigTypes.h"

#include <string>

class RemoteConfigTypesExtensions {
  public:
    // Throws std::out_of_range for a key without a text name.
    static const std::string& GetKey(RemoteConfigTypes remoteConfigType);
};
