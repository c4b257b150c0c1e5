// Every shipped data asset missing, unreadable or of the wrong shape, through a real
// headless start-up of the main scene: never a crash, one error naming the file, and where
// start-up then holds, one error naming what is missing and what waits for it.
#include "CopiedAssetsFixture.h"
#include "content/MainScene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/framework/installer/GameInstallerConfig.h"
#include "game/framework/remoteconfig/LocalConfigData.h"
#include "game/gameplay/colors/ColorMaterialContainer.h"
#include "game/gameplay/map/GridSystemConfig.h"
#include "game/store/product/ProductCollection.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;

constexpr const char* ReadyLine = "All Managers are ready!";

// Deep: a value nested 100 000 levels, which crashed the readers that walk or show it.
enum class Fault { Missing, NotJson, WrongShape, Deep };

struct AssetCase {
    const char* asset; // resource name
    Fault fault;
    // Empty: start-up completes. Otherwise the error that says what holds it.
    const char* holdError;
    // Whether start-up reads the file and so must name it. The board's maps and colours are
    // read when a level is built; a file missing from a folder read as a whole is simply not
    // among its files.
    bool named = true;
};

std::string FaultName(Fault fault) {
    switch (fault) {
    case Fault::Missing:
        return "Missing";
    case Fault::NotJson:
        return "NotJson";
    case Fault::WrongShape:
        return "WrongShape";
    case Fault::Deep:
        return "Deep";
    }
    return "";
}

void PrintTo(const AssetCase& c, std::ostream* os) {
    *os << c.asset << " " << FaultName(c.fault);
}

class AssetFaults : public testing_support::CopiedAssetsFixture,
                    public ::testing::WithParamInterface<AssetCase> {
  protected:
    AssetFaults() : CopiedAssetsFixture("asset-faults") {}
};

TEST_P(AssetFaults, StartUpSurvivesAndNamesTheFile) {
    const AssetCase& c = GetParam();
    const std::filesystem::path file = dir / "Resources" / (std::string(c.asset) + ".json");
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    switch (c.fault) {
    case Fault::Missing:
        std::filesystem::remove(file);
        break;
    case Fault::NotJson:
        std::ofstream(file) << "{\"Id\": ";
        break;
    case Fault::WrongShape:
        std::ofstream(file) << "[1, \"two\"]";
        break;
    case Fault::Deep:
        std::ofstream(file) << "{\"Id\": " << std::string(100000, '[') << std::string(100000, ']') << "}";
        break;
    }

    content::BuildMainScene();
    for (int i = 0; i < 900 && !log.ContainsPart(LogLevel::Info, ReadyLine); ++i) {
        Step();
    }
    const bool ready = log.ContainsPart(LogLevel::Info, ReadyLine);

    std::size_t naming = 0;
    for (const auto& entry : log.Entries()) {
        if (entry.level == LogLevel::Error && entry.message.find(file.string()) != std::string::npos) {
            ++naming;
        }
    }
    std::string all;
    for (const auto& entry : log.Entries()) {
        all += "\n" + entry.message;
    }
    EXPECT_EQ(naming, c.named ? 1u : 0u) << all;
    if (*c.holdError == '\0') {
        EXPECT_TRUE(ready) << all;
    } else {
        EXPECT_FALSE(ready);
        EXPECT_EQ(log.Count(LogLevel::Error, c.holdError), 1u) << all;
    }
}

constexpr const char* LevelHold = "LevelManager waits for LevelContainer; start-up will not complete";
constexpr const char* GridHold = "GridManager waits for GridSystemConfig; start-up will not complete";

const AssetCase Cases[] = {
    {"GameInstallerConfig", Fault::Missing, ""},
    {"GameInstallerConfig", Fault::NotJson, ""},
    {"GameInstallerConfig", Fault::WrongShape, ""},
    {"PoolContainers/LevelPools", Fault::Missing, "", false},
    {"PoolContainers/LevelPools", Fault::NotJson, ""},
    {"PoolContainers/LevelPools", Fault::WrongShape, ""},
    {"PoolContainers/UIPools", Fault::Missing, "", false},
    {"PoolContainers/UIPools", Fault::NotJson, ""},
    {"PoolContainers/UIPools", Fault::WrongShape, ""},
    {"AudioContainer/AudioContainer", Fault::Missing, "", false},
    {"AudioContainer/AudioContainer", Fault::NotJson, ""},
    {"AudioContainer/AudioContainer", Fault::WrongShape, ""},
    {"LocalConfigData", Fault::Missing, "", false},
    {"LocalConfigData", Fault::NotJson, ""},
    {"LocalConfigData", Fault::WrongShape, ""},
    {"GridSystemConfig", Fault::Missing, GridHold},
    {"GridSystemConfig", Fault::NotJson, GridHold},
    {"GridSystemConfig", Fault::WrongShape, GridHold},
    {"GridMapContainer", Fault::Missing, "", false},
    {"GridMapContainer", Fault::NotJson, "", false},
    {"GridMapContainer", Fault::WrongShape, "", false},
    {"LevelContainer", Fault::Missing, LevelHold},
    {"LevelContainer", Fault::NotJson, LevelHold},
    {"LevelContainer", Fault::WrongShape, LevelHold},
    {"ColorMaterialContainer", Fault::Missing, "", false},
    {"ColorMaterialContainer", Fault::NotJson, "", false},
    {"ColorMaterialContainer", Fault::WrongShape, "", false},
    {"TutorialContainer", Fault::Missing, ""},
    {"TutorialContainer", Fault::NotJson, ""},
    {"TutorialContainer", Fault::WrongShape, ""},
    {"ProductCollection", Fault::Missing, ""},
    {"ProductCollection", Fault::NotJson, ""},
    {"ProductCollection", Fault::WrongShape, ""},
    {"Purchasing/StoreProducts", Fault::Missing, ""},
    {"Purchasing/StoreProducts", Fault::NotJson, ""},
    {"Purchasing/StoreProducts", Fault::WrongShape, ""},
};

// A reader that refuses a value names it in its message: a shown value is cut short, however
// large or deep the value is, so that the message is never a copy of the file.
class AssetMessages : public testing_support::CopiedAssetsFixture {
  protected:
    AssetMessages() : CopiedAssetsFixture("asset-messages") {}
};

TEST_F(AssetMessages, ARefusedValueIsShownCutShort) {
    // 20 000 texts, 60 levels deep.
    nlohmann::json large = nlohmann::json::array();
    for (int i = 0; i < 20000; ++i) {
        large.push_back("a long text of the value");
    }
    for (int i = 0; i < 59; ++i) {
        large = nlohmann::json::array({large});
    }
    struct Row {
        const char* asset;
        const char* member; // a JSON pointer to the value replaced
        std::function<bool()> load;
    };
    const Row rows[] = {
        {"GameInstallerConfig", "/Givers/0/giver",
         [] { return engine::Resources::Load<GameInstallerConfig>("GameInstallerConfig") != nullptr; }},
        {"GameInstallerConfig", "/Givers/0/productBlockType",
         [] { return engine::Resources::Load<GameInstallerConfig>("GameInstallerConfig") != nullptr; }},
        {"LocalConfigData", "",
         [] { return engine::Resources::Load<LocalConfigData>("LocalConfigData") != nullptr; }},
        {"ColorMaterialContainer", "/materialIndexList/0/stackColor",
         [] { return engine::Resources::Load<ColorMaterialContainer>("ColorMaterialContainer") != nullptr; }},
        {"ColorMaterialContainer", "/materialIndexList/0/material",
         [] { return engine::Resources::Load<ColorMaterialContainer>("ColorMaterialContainer") != nullptr; }},
        {"ColorMaterialContainer", "/RequiredCardCount",
         [] { return engine::Resources::Load<ColorMaterialContainer>("ColorMaterialContainer") != nullptr; }},
        {"GridSystemConfig", "/cellSizeX",
         [] { return engine::Resources::Load<GridSystemConfig>("GridSystemConfig") != nullptr; }},
        {"ProductCollection", "/ProductCollections/0/ListOfProductBlocks/0/availableCount",
         [] { return engine::Resources::Load<ProductCollection>("ProductCollection") != nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.asset) + row.member);
        const std::filesystem::path file = dir / "Resources" / (std::string(row.asset) + ".json");
        std::ifstream in(file);
        const nlohmann::json shipped = nlohmann::json::parse(in);
        in.close();
        nlohmann::json changed = shipped;
        changed[nlohmann::json::json_pointer(row.member)] = large;
        std::ofstream(file) << changed.dump();

        // A fresh application, so nothing loaded before is handed back.
        app.reset();
        app = std::make_unique<engine::Application>(&clock);
        app->SetBackend(&backend);
        log.Clear();
        EXPECT_FALSE(row.load());
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        const std::string& message = log.Entries().back().message;
        EXPECT_NE(message.find(file.string()), std::string::npos) << message.substr(0, 300);
        EXPECT_LT(message.size(), 400u) << message.substr(0, 2000);
        std::ofstream(file) << shipped.dump();
    }
}

std::string CaseName(const ::testing::TestParamInfo<AssetCase>& row) {
    std::string name = row.param.asset;
    for (char& ch : name) {
        if (ch == '/') {
            ch = '_';
        }
    }
    return name + "_" + FaultName(row.param.fault);
}

// Each asset nested too deep fails as its text that is not JSON does.
std::vector<AssetCase> DeepCases() {
    std::vector<AssetCase> out;
    for (const AssetCase& c : Cases) {
        if (c.fault == Fault::NotJson) {
            out.push_back(c);
            out.back().fault = Fault::Deep;
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(ShippedAssets, AssetFaults, ::testing::ValuesIn(Cases), CaseName);
INSTANTIATE_TEST_SUITE_P(DeepValues, AssetFaults, ::testing::ValuesIn(DeepCases()), CaseName);

} // namespace
