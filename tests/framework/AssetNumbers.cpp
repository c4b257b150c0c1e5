// Numbers in the data assets: every integer and float member is read through one checked
// conversion, so a value out of range is one error naming the file, the member and the value
// instead of undefined behaviour.
#include "HeadlessFixture.h"

#include "engine/resources/AssetValues.h"
#include "engine/resources/Resources.h"
#include "game/framework/audio/AudioContainer.h"
#include "game/framework/installer/GameInstallerConfig.h"
#include "game/framework/pool/PoolContainer.h"
#include "game/framework/remoteconfig/LocalConfigData.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Resources;

// Gives each test a private resource root that holds one sound file and whatever Asset.json the
// test writes into it.
class AssetNumbers : public testing_support::HeadlessFixture {
  protected:
    AssetNumbers() : savedRoot(Resources::Root()) {
        std::string pattern = (fs::temp_directory_path() / "stackserve-assetnumbers-XXXXXX").string();
        // mkdtemp replaces the six X characters in place and creates the directory, so it needs a
        // writable buffer and gives each run a name of its own.
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "Sounds");
        // The audio rows name this clip. With the file present, the number under test is the one
        // thing in those rows that can be refused.
        fs::copy_file(savedRoot / "Sounds" / "ExampleSound.wav", root / "Sounds" / "ExampleSound.wav");
        Resources::SetRoot(root);
    }
    ~AssetNumbers() override {
        Resources::SetRoot(savedRoot);
        // The overload with an error code does not report failures by throwing, which matters
        // because an exception leaving a destructor ends the program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    fs::path savedRoot;
    fs::path root;
};

// 118 digits: more than any integer type holds.
const std::string kHuge = "5294745" + std::string(111, '7');

// One asset text with the expected outcome. A null member marks a row that must load; otherwise
// member and value are the pieces the error has to contain.
struct Row {
    const char* what;
    std::string text;
    // Loads the asset of the row's type from "Asset"; true when it loaded.
    std::function<bool()> load;
    const char* member; // null: the asset reads
    const char* value;
};

// Hides the asset type behind a plain function, so rows for different types fit into one table.
// The name "Asset" resolves to the Asset.json that the loop rewrites for each row.
template <typename T> std::function<bool()> Loads() {
    return [] { return Resources::Load<T>("Asset") != nullptr; };
}

TEST_F(AssetNumbers, OutOfRangeNumbersAreOneErrorNamingFileMemberAndValue) {
    // Splices extra members in after the Prefab, so the argument has to begin with a comma. The
    // audio helper works the same way after the Clip.
    auto pool = [](const std::string& members) {
        return R"({"PoolData": [{"Id": "Money", "Prefab": "Prefabs/Money")" + members + "}]}";
    };
    auto audio = [](const std::string& members) {
        return R"({"AudioDataList": [{"Id": "Beep", "Clip": "Sounds/ExampleSound")" + members + "}]}";
    };
    // A value is the start of the number as the error prints it: the 118 digits do not fit an
    // integer, are read as floating point and appear as 5.29474 followed by an exponent.
    // 2147483648 is one past the largest 32-bit integer. -4294967296 is minus two to the power of
    // 32, which plain truncation to 32 bits would turn into a harmless looking 0. The rows at the
    // bounds show that the limits themselves, and 2.0 as a whole number, are accepted.
    const Row rows[] = {
        {"pool tag of 118 digits", pool(", \"Tag\": " + kHuge), Loads<PoolContainer>(), "Tag", "5.29474"},
        {"pool count 1e300", pool(", \"InitialCount\": 1e300"), Loads<PoolContainer>(), "InitialCount",
         "1e+300"},
        {"pool count past 32 bits", pool(", \"InitialCount\": 2147483648"), Loads<PoolContainer>(),
         "InitialCount", "2147483648"},
        {"pool count with a fraction", pool(", \"InitialCount\": 2.5"), Loads<PoolContainer>(),
         "InitialCount", "2.5"},
        {"pool count at the bounds", pool(", \"InitialCount\": -2147483648, \"Tag\": 2.0"),
         Loads<PoolContainer>(), nullptr, nullptr},
        {"loop index -1e300", R"({"StartLoopLevelIndex": -1e300})", Loads<LocalConfigData>(),
         "StartLoopLevelIndex", "-1e+300"},
        {"loop index of 118 digits", R"({"StartLoopLevelIndex": )" + kHuge + "}", Loads<LocalConfigData>(),
         "StartLoopLevelIndex", "5.29474"},
        {"loop index at the top", R"({"StartLoopLevelIndex": 2147483647})", Loads<LocalConfigData>(), nullptr,
         nullptr},
        {"pitch 1e300", audio(", \"Pitch\": 1e300"), Loads<AudioContainer>(), "Pitch", "1e+300"},
        {"pitch as text", audio(", \"Pitch\": \"high\""), Loads<AudioContainer>(), "Pitch", "\"high\""},
        {"manager 1e300", R"({"Managers": [1e300]})", Loads<GameInstallerConfig>(), "Managers", "1e+300"},
        {"provider past 32 bits", R"({"Customizer": {"HapticProvider": -4294967296}})",
         Loads<GameInstallerConfig>(), "Customizer.HapticProvider", "-4294967296"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh cache for every row, since each row writes the same asset anew.
        app = std::make_unique<engine::Application>(&clock);
        log.Clear();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before load reads it.
        std::ofstream(root / "Asset.json") << row.text;
        bool loaded = row.load();
        if (!row.member) {
            EXPECT_TRUE(loaded);
            // A row that loads must leave no entry of any level, not merely no error.
            EXPECT_EQ(log.Entries().size(), 0u);
            continue;
        }
        EXPECT_FALSE(loaded);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        // EXPECT does not stop the test, and back() on an empty list is undefined, so the row ends
        // here if nothing was logged.
        if (log.Entries().empty()) {
            continue;
        }
        const std::string& error = log.Entries().back().message;
        EXPECT_NE(error.find((root / "Asset.json").string()), std::string::npos) << error;
        // The colon ties the text to the member label. For a nested member the label is the dotted
        // path, as in Customizer.HapticProvider.
        EXPECT_NE(error.find(std::string(row.member) + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(row.value), std::string::npos) << error;
    }
}

TEST(AssetValues, WholeNumbersWithinRangeRead) {
    struct Case {
        const char* json;
        std::int32_t expected;
    };
    // 30.0 and -0.0 are floating point in JSON but have no fraction, so they read as 30 and 0.
    const Case cases[] = {
        {"0", 0}, {"-2147483648", -2147483648}, {"2147483647", 2147483647}, {"30.0", 30}, {"-0.0", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::AssetInt32(nlohmann::json::parse(c.json), "n"), c.expected) << c.json;
    }
    // Besides numbers just past either bound, this covers values that a plain JSON conversion
    // would quietly accept: 0.5 would be cut to 0 and true would become 1.
    for (const char* refused :
         {"2147483648", "-2147483649", "1e300", "0.5", "true", "\"1\"", "null", "[1]"}) {
        EXPECT_THROW(engine::AssetInt32(nlohmann::json::parse(refused), "n"), engine::AssetValueError)
            << refused;
    }
    EXPECT_FLOAT_EQ(engine::AssetFloat(nlohmann::json::parse("1.5"), "f"), 1.5f);
    EXPECT_FLOAT_EQ(engine::AssetFloat(nlohmann::json::parse("-3"), "f"), -3.0f);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the check has to be made
    // against the narrower type.
    for (const char* refused : {"1e39", "-1e300", "\"1.5\"", "false"}) {
        EXPECT_THROW(engine::AssetFloat(nlohmann::json::parse(refused), "f"), engine::AssetValueError)
            << refused;
    }
}

} // namespace
