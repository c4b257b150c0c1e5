/*
 * Looks the configured value up in a table of prototypes, built on first use, and has the match
 * create a fresh provider. The prototypes are never initialized or handed out themselves. A new
 * provider kind needs an entry in this table, or Create gives null for it.
 */
#include "game/framework/audio/AudioProviderFactory.h"

#include "game/framework/audio/BasicAudioProvider.h"

#include <map>

namespace {
const std::map<AudioProviderEnums, std::unique_ptr<IAudioProvider>>& Prototypes() {
    static const auto table = [] {
        std::map<AudioProviderEnums, std::unique_ptr<IAudioProvider>> t;
        t[AudioProviderEnums::BasicAudioProvider] = std::make_unique<BasicAudioProvider>();
        return t;
    }();
    return table;
}
} // namespace

std::unique_ptr<IAudioProvider> AudioProviderFactory::Create(AudioProviderEnums value) {
    auto it = Prototypes().find(value);
    if (it == Prototypes().end()) {
        return nullptr;
    }
    return it->second->CreateSelf();
}
