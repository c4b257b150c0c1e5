// The shipped main scene starts headless: the main camera carries its Camera, so presses
// have rays, and the input provider has nothing to warn about.
#include "content/MainScene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/framework/installer/GameInstaller.h"
#include "support/HeadlessFixture.h"

#include <filesystem>

namespace {

class MainScene : public testing_support::HeadlessFixture {
  protected:
    MainScene() : saved(engine::PlayerPrefs::Directory()) {
        std::filesystem::remove_all(dir);
        engine::PlayerPrefs::SetDirectory(dir);
    }
    ~MainScene() override {
        app.reset();
        engine::PlayerPrefs::SetDirectory(saved);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path saved;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "stackserve-main-scene";
};

TEST_F(MainScene, MainCameraCarriesACameraAndInputFindsIt) {
    content::BuildMainScene();
    for (int i = 0; i < 120 && !log.ContainsPart(engine::LogLevel::Info, "All Managers are ready!"); ++i) {
        Step();
    }
    ASSERT_TRUE(log.ContainsPart(engine::LogLevel::Info, "All Managers are ready!"));
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name(), "Main Camera");
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Warning, "no main camera"));
}

} // namespace
