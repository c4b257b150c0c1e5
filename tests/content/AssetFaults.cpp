// Every shipped data asset missing, unreadable or of the wrong shape, through a real
// headless start-up of the main scene: never a crash, one error naming the file, and where
// start-up then holds, one error naming what is missing and what waits for it.
#include "CopiedAssetsFixture.h"
#include "content/MainScene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace {

using engine::LogLevel;

constexpr const char* ReadyLine = "All Managers are ready!";

enum class Fault { Missing, NotJson, WrongShape };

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

INSTANTIATE_TEST_SUITE_P(ShippedAssets, AssetFaults, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<AssetCase>& row) {
                             std::string name = row.param.asset;
                             for (char& ch : name) {
                                 if (ch == '/') {
                                     ch = '_';
                                 }
                             }
                             return name + "_" + FaultName(row.param.fault);
                         });

} // namespace
