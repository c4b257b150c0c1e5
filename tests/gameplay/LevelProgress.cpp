// Level progress through a real headless start-up of the main scene with every manager of
// the shipped configuration: the first-start write, a stored level, the level record
// choice, and a missing level container.
#include "CopiedAssetsFixture.h"
#include "content/MainScene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/framework/data/GameData.h"
#include "game/framework/data/PlayerPrefsDataProvider.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/utilities/JsonHelper.h"
#include "game/gameplay/level/LevelContainer.h"
#include "game/gameplay/level/LevelManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using engine::LogLevel;

// Looked up as part of a message, because the ready entry goes on after this text with a
// tab-indented list of manager names.
constexpr const char* ReadyLine = "All Managers are ready!";

class LevelProgress : public testing_support::CopiedAssetsFixture {
  protected:
    LevelProgress() : CopiedAssetsFixture("level-progress") {}

    // Stores the level the way the game reads it: the whole GameData document becomes one JSON
    // string under DataKey. Call it before StartUp, which is when the level is read. The ASSERT
    // inside ends only this helper, so the calling test runs on after a failed save.
    void StoreLevel(std::uint64_t level) {
        GameData data;
        data.State["CurrentLevel"] = level;
        engine::PlayerPrefs::SetString(PlayerPrefsDataProvider::DataKey, JsonHelper::ToJson(data));
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        // Forget what is in memory, so the start-up reads the file.
        engine::PlayerPrefs::SetDirectory(dir / "prefs");
    }

    // The stored preferences as on disk.
    nlohmann::json StoredFile() const {
        std::ifstream in(dir / "prefs" / "prefs.json");
        if (!in) {
            // Becomes a JSON null, which keeps "no file was ever written" apart from an empty
            // document.
            return nullptr;
        }
        return nlohmann::json::parse(in);
    }
    // "CurrentLevel" of the document on disk.
    nlohmann::json StoredLevel() const {
        // There are two layers to parse: the file maps DataKey to a string, and that string is
        // itself a JSON document. at() throws when a key is missing or the file is absent, so a
        // wrong layout fails the test.
        nlohmann::json file = StoredFile();
        return nlohmann::json::parse(file.at(PlayerPrefsDataProvider::DataKey).get<std::string>())
            .at("State")
            .at("CurrentLevel");
    }

    // Steps the scene until the ready line is logged or the frames run out. The log is checked
    // once more after the loop, so a ready line from the very last frame still counts.
    bool StartUp(int frames = 300) {
        content::BuildMainScene();
        for (int i = 0; i < frames && !log.ContainsPart(LogLevel::Info, ReadyLine); ++i) {
            Step();
        }
        return log.ContainsPart(LogLevel::Info, ReadyLine);
    }

    // Goes through the installer, so the main scene must have been built by StartUp first.
    LevelManager* Levels() const { return GameInstaller::Instance()->SystemLocator().LevelManager(); }
};

TEST_F(LevelProgress, FirstStartStoresLevelOneInOneDocumentAndTheShippedStartUpCompletes) {
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(Levels()->CurrentLevelIndex(), 1);
    // Written by LevelManager::Initialize's first-start save: no other manager saves during
    // start-up (the next test starts without the level manager and nothing is stored).
    nlohmann::json file = StoredFile();
    // Must hold before StoredLevel runs, because at() throws on a null document.
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file.size(), 1u);
    EXPECT_EQ(StoredLevel(), 1);

    std::string line;
    for (const auto& entry : log.Entries()) {
        // rfind with position 0 accepts a match only at the very start of the message, so entries
        // that merely quote the line are passed over.
        if (entry.message.rfind(ReadyLine, 0) == 0) {
            line = entry.message;
        }
    }
    // The newline and tab tie the name to the start of an entry in the list of ready managers.
    EXPECT_NE(line.find("\n\tLevelManager"), std::string::npos) << line;
    EXPECT_NE(engine::Application::Current()->scene().Find("LevelRoot"), nullptr);
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
    }
}

TEST_F(LevelProgress, WithoutTheLevelManagerStartUpStoresNothing) {
    // The copied configuration is edited rather than written from scratch, so the other managers
    // stay as shipped.
    auto config = nlohmann::json::parse(std::ifstream(dir / "Resources" / "GameInstallerConfig.json"));
    auto& managers = config.at("Managers");
    // The tutorial waits for the level manager, so it goes too.
    for (const char* name : {"LevelManager", "TutorialManager"}) {
        // std::remove moves the kept names forward and returns the new end, and erase cuts off the
        // rest. A name that is not listed changes nothing.
        managers.erase(std::remove(managers.begin(), managers.end(), name), managers.end());
    }
    WriteAsset("GameInstallerConfig", config.dump());
    ASSERT_TRUE(StartUp());
    EXPECT_TRUE(StoredFile().is_null());
}

TEST_F(LevelProgress, StoredLevelIsReadAndLevelCompleteStoresTheNextOne) {
    StoreLevel(7);
    // Taken before start-up, so the comparison below covers everything in the file and not just
    // the level.
    const nlohmann::json before = StoredFile();
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(Levels()->CurrentLevelIndex(), 7);
    EXPECT_EQ(StoredFile(), before); // nothing written at start-up

    // No frame is stepped between this call and the checks, so both the new index and the save on
    // disk must be done when it returns.
    Levels()->LevelComplete();
    EXPECT_EQ(Levels()->CurrentLevelIndex(), 8);
    EXPECT_EQ(StoredLevel(), 8);
}

TEST_F(LevelProgress, LoadLevelChoosesRecordsWrappingToTheFirst) {
    std::string records;
    for (int i = 1; i <= 10; ++i) {
        // For i = 2 this appends a comma and then {"Index": 2, "Name": "Level 2", "PrefabPoolId":
        // "Level2"}. The first record gets no comma, which keeps the array valid JSON.
        records += std::string(i > 1 ? "," : "") + R"({"Index": )" + std::to_string(i) +
                   R"(, "Name": "Level )" + std::to_string(i) + R"(", "PrefabPoolId": "Level)" +
                   std::to_string(i) + R"("})";
    }
    WriteAsset("LevelContainer", R"({"LevelDataList": [)" + records + "]}");
    StoreLevel(7);
    ASSERT_TRUE(StartUp());

    struct Row {
        int level;
        int record;
    };
    // -1 selects the stored level, here 7. Levels past the last record wrap round from 1: 25 gives
    // (25 - 1) % 10 + 1 = 5. Level 10 must stay 10, where a plain 10 % 10 would give 0.
    for (const Row row : {Row{-1, 7}, Row{11, 1}, Row{25, 5}, Row{10, 10}, Row{1, 1}}) {
        SCOPED_TRACE(row.level);
        Levels()->LoadLevel(row.level);
        ASSERT_NE(Levels()->CurrentLevelData(), nullptr);
        EXPECT_EQ(Levels()->CurrentLevelData()->Index(), row.record);
    }
    // Empties the selection first, so the null after LoadLevel(0) shows that the call selected
    // nothing.
    Levels()->DisposeLevel();
    EXPECT_EQ(Levels()->CurrentLevelData(), nullptr);

    // A level below 1 has no record: one error and nothing selected.
    Levels()->LoadLevel(0);
    EXPECT_EQ(Levels()->CurrentLevelData(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadLevel: no level record for level 0 among 10 records"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    auto* container = engine::Resources::Load<LevelContainer>("LevelContainer");
    ASSERT_NE(container, nullptr);
    // Keys start at 1 and the vector at 0, so key 3 is element 2. Comparing addresses shows that
    // the result points into the container's own list and is not a copy.
    EXPECT_EQ(container->GetLevelData(3), &container->LevelDataList[2]);
    // The container itself does not wrap: 11 finds nothing here, although LoadLevel(11) above
    // chose record 1.
    EXPECT_EQ(container->GetLevelData(11), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "LevelData not found! Key: 11"), 1u);
}

TEST_F(LevelProgress, MissingLevelContainerSaysWhatWaitsAndStartUpNeverCompletes) {
    std::filesystem::remove(dir / "Resources" / "LevelContainer.json");
    // The ready line never comes, so all 300 frames are run before this returns false.
    EXPECT_FALSE(StartUp(300));
    const auto file = dir / "Resources" / "LevelContainer.json";
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Resources: cannot load " + file.string() + ": the file does not exist"));
    EXPECT_EQ(log.Count(LogLevel::Error, "LevelManager waits for LevelContainer; start-up will not complete"),
              1u);
    // Together with the two messages checked above, this total rules out further errors, such as
    // one repeated every frame.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "LevelContainer not found"), 1u);
    const auto& pending = GameInstaller::Instance()->InitializingManagers();
    // The tutorial manager waits for the level manager and so never starts either.
    EXPECT_EQ(pending,
              (std::vector<ManagerEnums>{ManagerEnums::LevelManager, ManagerEnums::TutorialManager}));
}

} // namespace
