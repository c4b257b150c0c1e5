/*
 * Loads and saves the game document as one JSON text in the preferences. Load and LoadAll both end
 * in ReadStored, which gives either the parsed document or a fresh one, so text that does not
 * parse never reaches the caller as an error. Save serialises the whole document over the same
 * key.
 */
#include "game/framework/data/PlayerPrefsDataProvider.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/data/GameData.h"
#include "game/framework/data/GameDataJson.h"
#include "game/framework/utilities/JsonHelper.h"

#include <exception>

std::unique_ptr<IDataProvider> PlayerPrefsDataProvider::CreateSelf() const {
    return std::make_unique<PlayerPrefsDataProvider>();
}

engine::Task<std::unique_ptr<IData>> PlayerPrefsDataProvider::Load(IData*) {
    co_return ReadStored();
}

engine::Task<std::unique_ptr<IData>> PlayerPrefsDataProvider::LoadAll(IData* data) {
    std::unique_ptr<IData> loaded = co_await Load(data);
    co_return loaded;
}

std::unique_ptr<IData> PlayerPrefsDataProvider::ReadStored() {
    if (!engine::PlayerPrefs::HasKey(_dataKey)) {
        return std::make_unique<GameData>();
    }
    std::string text = engine::PlayerPrefs::GetString(_dataKey);
    std::string reason;
    try {
        auto data = std::make_unique<GameData>(JsonHelper::FromJson<GameData>(text));
        // An unknown number type costs only a warning for each such balance; the document is still
        // used.
        for (const auto& [key, balance] : data->ExchangeData) {
            if (!balance.otherTypeName.empty()) {
                engine::Log::Warning("The stored balance \"" + key + "\" names the number type \"" +
                                     balance.otherTypeName +
                                     "\", which the game does not know; it is read as a single-precision "
                                     "number and its type text is kept");
            }
        }
        return data;
    } catch (const std::exception& e) {
        // Copied out because the exception object ends with this handler, while the warning is
        // logged further down.
        reason = e.what();
    }

    // The next save replaces the text under the data key, so the unreadable one is moved
    // to a key of its own first, and flushed, before anything can overwrite it.
    std::string keep = UnreadableKey;
    // Stops at the first free key, so earlier kept texts survive: with the plain key and ".2"
    // taken, the text goes under ".3".
    for (int n = 2; engine::PlayerPrefs::HasKey(keep); ++n) {
        keep = std::string(UnreadableKey) + "." + std::to_string(n);
    }
    engine::PlayerPrefs::SetString(keep, text);
    engine::PlayerPrefs::Save();
    engine::Log::Warning("The stored game data under \"" + _dataKey + "\" could not be read (" + reason +
                         "); it is kept under \"" + keep + "\" and the game starts from fresh data");
    return std::make_unique<GameData>();
}

// The reference cast throws std::bad_cast for a document that is not a GameData, and it runs
// before SetString, so the stored text is then untouched. The result is that of the flush.
bool PlayerPrefsDataProvider::Save(IData& data) {
    engine::PlayerPrefs::SetString(_dataKey, JsonHelper::ToJson(dynamic_cast<const GameData&>(data)));
    return engine::PlayerPrefs::Save();
}
