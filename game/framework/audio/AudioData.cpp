/*
 * Reads one audio entry from JSON, giving absent plain fields a default, and resolves the clip
 * name to a WAV file that is loaded at once. An absent or null Clip is logged and tolerated, while
 * a Clip of another JSON type than string throws.
 */
#include "game/framework/audio/AudioData.h"
#include "engine/core/JsonLimits.h"

#include "engine/resources/AssetValues.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, AudioData& data) {
    data.Id = json.value("Id", std::string());
    data.IsMusic = json.value("IsMusic", false);
    data.IsLoop = json.value("IsLoop", false);
    data.Pitch = engine::AssetFloat(json, "Pitch", 1.0f);
    // Cleared first, so that an object read into twice cannot keep its former clip on the paths
    // that load none.
    data.Clip.reset();
    auto it = json.find("Clip");
    if (it == json.end() || it->is_null()) {
        engine::Log::Error("AudioData \"" + data.Id + "\" has no Clip; it plays nothing");
        return;
    }
    if (!it->is_string()) {
        throw engine::AssetValueError("Clip of AudioData \"" + data.Id + "\": " + engine::ShownJson(*it) +
                                      " is not a resource name");
    }
    const std::filesystem::path path = engine::Resources::PathOf(it->get<std::string>(), ".wav");
    // An empty path skips the load and leaves Clip null.
    if (!path.empty()) {
        data.Clip = engine::AudioClip::Load(path.string());
    }
}
