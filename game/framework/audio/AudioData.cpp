#include "game/framework/audio/AudioData.h"

#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, AudioData& data) {
    data.Id = json.value("Id", std::string());
    data.IsMusic = json.value("IsMusic", false);
    data.IsLoop = json.value("IsLoop", false);
    data.Pitch = json.value("Pitch", 1.0f);
    data.Clip.reset();
    if (auto it = json.find("Clip"); it != json.end() && it->is_string()) {
        const std::filesystem::path path = engine::Resources::PathOf(it->get<std::string>(), ".wav");
        if (!path.empty()) {
            data.Clip = engine::AudioClip::Load(path.string());
        }
    }
}
