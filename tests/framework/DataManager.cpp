// The data manager over the stored-preferences provider: first start, save and reload,
// and a stored text that does not read as a document.
#include "game/framework/data/DataManager.h"
#include "FullDisk.h"
#include "HeadlessFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/data/DataProviderFactory.h"
#include "game/framework/data/PlayerPrefsDataProvider.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/utilities/JsonHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::PlayerPrefs;

// The preferences key that holds the whole document as one text. Texts that can't be read are kept
// under this name with a suffix.
constexpr const char* Key = "PlayerPrefsData.key";

class DataManagerTest : public testing_support::HeadlessFixture {
  protected:
    DataManagerTest() {
        // mkdtemp writes the generated name over the X characters, so this has to be a writable
        // array. Each test gets its own directory and so never sees another test's preferences.
        char pattern[] = "/tmp/stackserve-data-XXXXXX";
        _dir = mkdtemp(pattern);
        PlayerPrefs::SetDirectory(_dir);
    }
    ~DataManagerTest() override { std::filesystem::remove_all(_dir); }

    // A new run: the stored preferences are read again from disk.
    void Restart() { PlayerPrefs::SetDirectory(_dir); }

    // Replaces the manager of the previous run, so a reference from an earlier Start dangles after
    // the next one. The ready counter starts again from zero, and a value of 1 therefore means one
    // call in this run.
    DataManager& Start() {
        _manager = std::make_unique<DataManager>();
        readyCalls = 0;
        _manager->Initialize(installer, [this] { ++readyCalls; });
        return *_manager;
    }

    GameInstaller installer;
    int readyCalls = 0;

  private:
    std::filesystem::path _dir;
    std::unique_ptr<DataManager> _manager;
};

TEST_F(DataManagerTest, FirstStartIsReadyWithinInitializeAndStoresNothingUntilASave) {
    DataManager manager;
    EXPECT_FALSE(manager.IsReady());
    // Before Initialize there is no loaded document, and a save must leave the store untouched.
    manager.SaveData();
    EXPECT_FALSE(PlayerPrefs::HasKey(Key));

    DataManager& data = Start();
    EXPECT_TRUE(data.IsReady());
    EXPECT_EQ(readyCalls, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(Key));

    (*data.GetData<StateMap>(GameDataType::State))["CurrentLevel"] = 1;
    data.SaveData();
    // Reading from disk again makes the checks below prove that the save reached the file and not
    // just the preferences in memory.
    Restart();
    ASSERT_TRUE(PlayerPrefs::HasKey(Key));
    EXPECT_NE(PlayerPrefs::GetString(Key).find(R"("State":{"CurrentLevel":1})"), std::string::npos);
}

TEST_F(DataManagerTest, SavedDocumentReloadsAndWritesTheSameText) {
    DataManager& first = Start();
    first.GetData<ExchangeDataMap>(GameDataType::ExchangeData)
        ->emplace("Coin", TypeStringTuple(NumberType::Single, "250.5"));
    // at() throws for a missing entry, so this also relies on a new document already listing the
    // SecondTouch tutorial.
    first.GetData<TutorialDataMap>(GameDataType::TutorialData)->at(TutorialType::SecondTouch) =
        TutorialState::Completed;
    first.SaveData();
    Restart();
    std::string saved = PlayerPrefs::GetString(Key);

    DataManager& second = Start();
    EXPECT_EQ(readyCalls, 1);
    EXPECT_EQ(second.GetData<ExchangeDataMap>(GameDataType::ExchangeData)->at("Coin").value, "250.5");
    second.SaveData();
    Restart();
    // Loading and saving without a change must reproduce the text exactly; any lost field or
    // changed number format would show up here.
    EXPECT_EQ(PlayerPrefs::GetString(Key), saved);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(DataManagerTest, ASaveGroupWritesOnceAtItsEndAndThenRunsItsActions) {
    DataManager& data = Start();
    StateMap& state = *data.GetData<StateMap>(GameDataType::State);
    std::vector<std::string> seenByActions;
    {
        SaveGroup outer(data);
        state["CurrentLevel"] = 2;
        // Inside a group a save reports success but only marks that a write is wanted. Nothing is
        // stored until the outermost group ends.
        EXPECT_TRUE(data.SaveData());
        data.AfterSave([&] { seenByActions.push_back(PlayerPrefs::GetString(Key)); });
        {
            SaveGroup inner(data);
            state["CurrentLevel"] = 3;
            data.SaveData();
            // Ending the inner group succeeds without writing, because the outer one is still
            // open. The key is therefore still absent two lines further on.
            EXPECT_TRUE(inner.End());
        }
        EXPECT_FALSE(PlayerPrefs::HasKey(Key));
        EXPECT_TRUE(seenByActions.empty());
        // This end does the single write and then runs the action. The action reads level 3, the
        // latest state, although it was queued when the level was 2.
        EXPECT_TRUE(outer.End());
    }
    ASSERT_EQ(seenByActions.size(), 1u);
    EXPECT_NE(seenByActions[0].find(R"("State":{"CurrentLevel":3})"), std::string::npos);

    // A group left by an exception writes nothing and drops its actions; later saves write.
    try {
        SaveGroup group(data);
        state["CurrentLevel"] = 4;
        data.SaveData();
        data.AfterSave([&] { seenByActions.push_back("dropped"); });
        // Unwinding destroys the group without a call to End. Only the write and the queued action
        // are dropped: the level in memory stays 4, and the last save of this test stores it.
        throw std::runtime_error("a fault in the middle");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(data.InSaveGroup());
    EXPECT_EQ(seenByActions.size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString(Key).find(R"("CurrentLevel":4)"), std::string::npos);
    // With no group open there is nothing to wait for, so the action runs within the call.
    data.AfterSave([&] { seenByActions.push_back("at once"); });
    EXPECT_EQ(seenByActions.back(), "at once");
    data.SaveData();
    EXPECT_NE(PlayerPrefs::GetString(Key).find(R"("CurrentLevel":4)"), std::string::npos);
}

TEST_F(DataManagerTest, UnknownNumberTypesKeepTheDocumentAndTheirTypeTexts) {
    // Neither type name is one the reader knows. Each costs one warning, but the amount stays
    // usable and the type text must come back unchanged in the next save.
    const std::string decimal = R"({"Type":"System.Decimal, mscorlib","value":"12.5"})";
    const std::string half = R"({"Type":"System.Half","value":"3.0"})";
    PlayerPrefs::SetString(Key, R"({"State":{"CurrentLevel":7},"ExchangeData":{"Coin":)" + decimal +
                                    R"(,"Gem":)" + half + "}}");
    PlayerPrefs::Save();
    Restart();

    DataManager& data = Start();
    EXPECT_EQ(data.GetData<StateMap>(GameDataType::State)->at("CurrentLevel"), 7u);
    auto& balances = *data.GetData<ExchangeDataMap>(GameDataType::ExchangeData);
    EXPECT_EQ(JsonHelper::FromJson<float>(balances.at("Coin").value), 12.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(
        log.ContainsPart(LogLevel::Warning, "\"Coin\" names the number type \"System.Decimal, mscorlib\""));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "\"Gem\" names the number type \"System.Half\""));
    // An unknown number type does not make the whole document unreadable, so no copy is set aside.
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPrefsData.key.unreadable"));
    data.SaveData();
    Restart();
    EXPECT_NE(
        PlayerPrefs::GetString(Key).find(R"("ExchangeData":{"Coin":)" + decimal + R"(,"Gem":)" + half + "}"),
        std::string::npos);
}

TEST_F(DataManagerTest, UnreadableTextIsKeptAsideOnceAndNeverOverwritten) {
    // The text breaks off in the middle of a value, as a partly written document would. Start must
    // still become ready, with contents equal to a new GameData.
    PlayerPrefs::SetString(Key, "{\"State\":{\"CurrentLevel\":");
    PlayerPrefs::Save();
    Restart();

    DataManager& data = Start();
    EXPECT_EQ(readyCalls, 1);
    ASSERT_TRUE(data.IsReady());
    EXPECT_EQ(JsonHelper::ToJson(*static_cast<GameData*>(data.GetDataObject())),
              JsonHelper::ToJson(GameData{}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "\"PlayerPrefsData.key.unreadable\""));

    // This save replaces the damaged text under the main key, so from here on the copy set aside
    // is the only place that still holds it.
    data.SaveData();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("PlayerPrefsData.key.unreadable"), "{\"State\":{\"CurrentLevel\":");

    // A second damaged text goes beside the first instead of over it.
    PlayerPrefs::SetString(Key, "[]");
    PlayerPrefs::Save();
    Restart();
    Start().SaveData();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("PlayerPrefsData.key.unreadable"), "{\"State\":{\"CurrentLevel\":");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerPrefsData.key.unreadable.2"), "[]");
    EXPECT_TRUE(PlayerPrefs::HasKey(Key));
}

// A value nested 100 000 deep would exhaust the stack of whatever walks it: the text is
// refused before a tree is built and set aside as any other unreadable document.
TEST_F(DataManagerTest, DeeplyNestedDocumentIsKeptAsideAsUnreadable) {
    // 65 is the first depth over the limit of 64, and 100000 is the case that would exhaust the
    // stack.
    for (int depth : {65, 100000}) {
        SCOPED_TRACE(depth);
        // The two objects make up two levels and the brackets the rest: for 65 that is 63 arrays
        // inside 2 objects.
        const std::string text =
            "{\"State\":{\"CurrentLevel\":" + std::string(static_cast<size_t>(depth) - 2, '[') +
            std::string(static_cast<size_t>(depth) - 2, ']') + "}}";
        // Without this the second pass would find the first pass's copy and store its own under
        // the ".2" name. The log is cleared below for a similar reason, so that one warning is
        // expected in each pass.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(Key, text);
        PlayerPrefs::Save();
        Restart();
        log.Clear();

        DataManager& data = Start();
        ASSERT_TRUE(data.IsReady());
        EXPECT_EQ(JsonHelper::ToJson(*static_cast<GameData*>(data.GetDataObject())),
                  JsonHelper::ToJson(GameData{}));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "nested deeper than 64 levels"));
        EXPECT_EQ(PlayerPrefs::GetString("PlayerPrefsData.key.unreadable"), text);
    }
}

TEST_F(DataManagerTest, FailedSaveIsReportedAndTheNextOneWritesTheLatestDocument) {
    DataManager& data = Start();
    StateMap& state = *data.GetData<StateMap>(GameDataType::State);
    state["CurrentLevel"] = 1;
    ASSERT_TRUE(data.SaveData());

    testing_support::FullDisk full;
    state["CurrentLevel"] = 2;
    // The result is kept and checked after Release, so that only the save itself runs while the
    // disk is full.
    bool saved = data.SaveData();
    full.Release();
    EXPECT_FALSE(saved);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    // A failed save must not block later ones. Level 2 never reaches the disk, and the next save
    // writes the state as it is then.
    state["CurrentLevel"] = 3;
    EXPECT_TRUE(data.SaveData());
    Restart();
    EXPECT_NE(PlayerPrefs::GetString(Key).find(R"("State":{"CurrentLevel":3})"), std::string::npos)
        << PlayerPrefs::GetString(Key);
}

TEST(DataProviders, FactoryKnowsOnlyTheStoredPreferencesProvider) {
    EXPECT_NE(DataProviderFactory::Create(DataProviderEnums::PlayerPrefsDataProvider), nullptr);
    // The cast makes an enum value that has no provider behind it. The factory answers null
    // instead of throwing, so callers have to check the result.
    EXPECT_EQ(DataProviderFactory::Create(static_cast<DataProviderEnums>(1)), nullptr);
}

} // namespace
