#pragma once
// One playable audio entry of an AudioContainer asset. In the asset, Clip is the resource
// name of a WAV file ("Sounds/ExampleSound"); a clip that is missing or cannot be loaded is
// reported and left empty, so the entry plays nothing.
#include "engine/audio/AudioClip.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

struct AudioData {
    // The name the entry is played by; unique over all loaded containers.
    std::string Id;
    std::shared_ptr<const engine::AudioClip> Clip;
    // Only affects the repeat test of PlayMusic.
    bool IsMusic = false;
    bool IsLoop = false;
    float Pitch = 1.0f;
};

void from_json(const nlohmann::json& json, AudioData& data);
