#pragma once
// A data asset of audio entries, loaded from the resource folder "AudioContainer".
#include "game/framework/audio/AudioData.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

struct AudioContainer {
    std::vector<AudioData> AudioDataList;
};

void from_json(const nlohmann::json& json, AudioContainer& container);
