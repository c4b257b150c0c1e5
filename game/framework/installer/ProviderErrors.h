#pragma once
// For managers whose provider factory gave nothing for the configured value: such a manager
// never reports ready, so start-up cannot complete; this says which one and why, once.
#include "engine/core/Log.h"
#include "game/framework/installer/ManagerEnums.h"
#include "game/framework/installer/ProviderEnums.h"

#include <cstdint>
#include <string>

template <typename E>
void LogMissingProvider(ManagerEnums manager, E value) {
    engine::Log::Error(ManagerEnumsName(manager) + " has no provider for " +
                       std::string(ProviderEnumNames<E>::Enum) + " value " +
                       std::to_string(static_cast<std::int32_t>(value)) + " (" + ProviderEnumName(value) +
                       "); start-up will not complete");
}
