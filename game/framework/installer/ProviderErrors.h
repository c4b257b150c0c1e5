#pragma once
// Messages of managers that cannot do their work.
#include "engine/core/Log.h"
#include "game/framework/installer/ManagerEnums.h"
#include "game/framework/installer/ProviderEnums.h"

#include <cstdint>
#include <string>
#include <string_view>

// Every manager treats a call made before it is ready the same way: this warning, and the
// call does nothing (a result is the empty or default value).
inline void LogCalledBeforeReady(ManagerEnums manager, std::string_view call) {
    engine::Log::Warning(ManagerEnumsName(manager) + "." + std::string(call) +
                         " was called before the manager is ready; nothing was done");
}

// For managers whose provider factory gave nothing for the configured value: such a manager
// never reports ready, so start-up cannot complete; this says which one and why, once.

template <typename E> void LogMissingProvider(ManagerEnums manager, E value) {
    engine::Log::Error(ManagerEnumsName(manager) + " has no provider for " +
                       std::string(ProviderEnumNames<E>::Enum) + " value " +
                       std::to_string(static_cast<std::int32_t>(value)) + " (" + ProviderEnumName(value) +
                       "); start-up will not complete");
}
