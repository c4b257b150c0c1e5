#pragma once
// The keys of the remote configuration values.

enum class RemoteConfigTypes {
    BaseUICanvasName = 0,
    ActiveLevelNames = 1,
    StartLoopLevelIndex = 2,
};
