/*
 * Fills a container from JSON; an absent "AudioDataList" key gives an empty list.
 */
#include "game/framework/audio/AudioContainer.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, AudioContainer& container) {
    container.AudioDataList = json.value("AudioDataList", std::vector<AudioData>());
}
