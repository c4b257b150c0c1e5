/*
 * Checks how a stack colour is turned into a mesh through a JSON container found under the
 * resource root. The fixture registers two meshes and gives each test its own temporary folder; a
 * test writes a container there, points the root at it and then asks ColorHelper for meshes. The
 * table is filled on the first request under an Application, so the container has to be in place
 * before that request, and another container needs another Application. The captured log then
 * shows which entries were refused and how often.
 */
#include "HeadlessFixture.h"

#include "content/Templates.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "game/gameplay/colors/ColorHelper.h"
#include "game/gameplay/colors/ColorMaterialContainer.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using engine::LogLevel;
using engine::Resources;

namespace {

class Colors : public testing_support::HeadlessFixture {
  protected:
    // The folder carries the test's name, so tests do not read each other's containers, and it is
    // emptied first in case an earlier run left something in it. The meshes are member
    // initialisers and so exist before this body registers them.
    Colors() : savedRoot(Resources::Root()) {
        root = std::filesystem::temp_directory_path() /
               ("stackserve-colors-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Resources::RegisterMesh("Test/Body/Red", red);
        Resources::RegisterMesh("Test/Body/Blue", blue);
    }
    ~Colors() override {
        // The root is shared state outside the fixture, so it is put back before the folder it may
        // point at is deleted.
        Resources::SetRoot(savedRoot);
        std::filesystem::remove_all(root);
    }
    void UseContainer(const std::string& json) {
        // The temporary stream is closed at the end of this statement, so the text is fully
        // written before the root changes.
        std::ofstream(root / "ColorMaterialContainer.json") << json;
        Resources::SetRoot(root);
    }

    // Two separate objects, because the tests compare pointers to tell which mesh was handed out.
    std::shared_ptr<engine::Mesh> red = engine::Mesh::Box();
    std::shared_ptr<engine::Mesh> blue = engine::Mesh::Cylinder();
    std::filesystem::path savedRoot, root;
};

// One colour is given by number and the other by name, so both spellings are read: 10 must come
// out as Red.
constexpr const char* RedAndBlue = R"({"RequiredCardCount": 32, "materialIndexList": [
    {"stackColor": 10, "material": "Test/Body/Red"},
    {"stackColor": "Blue", "material": "Test/Body/Blue"}]})";

TEST_F(Colors, ListedColoursGiveTheirMeshAndAMissingOneIsOneErrorAndNoMesh) {
    UseContainer(RedAndBlue);
    EXPECT_EQ(ColorHelper::GetMaterial(StackColor::Red), red);
    EXPECT_EQ(ColorHelper::GetMaterial(StackColor::Blue), blue);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(ColorHelper::GetMaterial(StackColor::Green), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No mesh for the colour Green in ColorMaterialContainer"));
    const ColorMaterialContainer* container =
        Resources::Load<ColorMaterialContainer>("ColorMaterialContainer");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetRequiredCardCount(), 32);
    ASSERT_EQ(container->MaterialIndexList().size(), 2u);
}

// The resources keep a loaded container and try a failed load again, so a second read
// would show: a container that appears after the first call, or a change to the kept one.
TEST_F(Colors, TheContainerIsReadOnlyOnTheFirstCall) {
    // Missing: the loader's error comes once, however often a mesh is asked for.
    Resources::SetRoot(root);
    EXPECT_EQ(ColorHelper::GetMaterial(StackColor::Red), nullptr);
    UseContainer(RedAndBlue);
    EXPECT_EQ(ColorHelper::GetMaterial(StackColor::Red), nullptr)
        << "the container written later is not read";
    // Each of the two calls reports the missing colour, and the failed load adds one error on the
    // first call only: 2 + 1 = 3.
    EXPECT_EQ(log.Count(LogLevel::Error, "No mesh for the colour Red in ColorMaterialContainer"), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "ColorMaterialContainer.json"));

    // Each Application fills its own table: a later one reads the container it finds.
    engine::Application second(&clock);
    // Blue is found now because the second Application does its first read after the file was
    // written.
    EXPECT_EQ(ColorHelper::GetMaterial(StackColor::Blue), blue);
    ColorMaterialContainer* kept = Resources::Load<ColorMaterialContainer>("ColorMaterialContainer");
    ASSERT_NE(kept, nullptr);
    // Every entry of the kept container is switched to the blue mesh. If GetMaterial looked at the
    // container on each call, Red would now come back as blue.
    for (MaterialIndex& entry : kept->materialIndexList) {
        entry.material = blue;
    }
    EXPECT_EQ(ColorHelper::GetMaterial(StackColor::Red), red) << "the kept container is not read again";
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST_F(Colors, AColourListedTwiceKeepsItsFirstMeshWithOneWarning) {
    UseContainer(R"({"materialIndexList": [
        {"stackColor": "Red", "material": "Test/Body/Red"},
        {"stackColor": "Red", "material": "Test/Body/Blue"},
        {"stackColor": "Red", "material": "Test/Body/Blue"}]})");
    EXPECT_EQ(ColorHelper::GetMaterial(StackColor::Red), red);
    // One warning for each repeat: three entries for Red give two warnings, and the first entry's
    // mesh stays.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ColorMaterialContainer lists Red more than once; the first "
                                                "entry is used"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(Colors, BadEntriesAreReportedOnceNamingWhatIsWrong) {
    struct Row {
        const char* json;
        const char* fragment;
        std::size_t errors;
    };
    // A row with two errors has the one for the bad value and a second because Red then has no
    // mesh. 5000000000 is beyond the range of a 32-bit int, and that row's list is empty, so Red
    // is missing there too.
    const Row rows[] = {
        // The mesh name is the one error; the colour then has no mesh and the customer keeps its own.
        {R"({"materialIndexList": [{"stackColor": "Red", "material": "Test/Body/Nobody"}]})",
         "no mesh registered as \"Test/Body/Nobody\"", 1},
        {R"({"materialIndexList": [{"stackColor": 11, "material": "Test/Body/Red"}]})", "stackColor 11", 2},
        {R"({"materialIndexList": [{"stackColor": "Pink", "material": "Test/Body/Red"}]})", "\"Pink\"", 2},
        {R"({"materialIndexList": [{"stackColor": "Red", "material": 3}]})", "not a mesh name", 2},
        {R"({"RequiredCardCount": 5000000000, "materialIndexList": []})", "RequiredCardCount", 2},
        {R"({"materialIndexList": {}})", "materialIndexList", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        log.Clear();
        // The table is filled once per Application, so without a new one every row after the first
        // would be answered from the first row's table. The log is cleared before it, so each row
        // counts from zero.
        engine::Application app2(&clock);
        UseContainer(row.json);
        EXPECT_EQ(ColorHelper::GetMaterial(StackColor::Red), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), row.errors);
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, row.fragment));
    }
}

TEST_F(Colors, ShippedContainerGivesEveryOrderColourItsNamedBody) {
    // Runs before the first GetMaterial, the call that reads the container. UseContainer is not
    // called, so the root stays the one that was set before the fixture.
    content::RegisterTemplates();
    for (StackColor color : {StackColor::Red, StackColor::Blue, StackColor::Purple, StackColor::Orange,
                             StackColor::Green, StackColor::Yellow}) {
        std::shared_ptr<const engine::Mesh> mesh = ColorHelper::GetMaterial(color);
        ASSERT_NE(mesh, nullptr) << static_cast<int>(color);
        EXPECT_NE(mesh->color, engine::Color::white());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

} // namespace
