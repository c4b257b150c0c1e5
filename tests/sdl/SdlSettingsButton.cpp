// The settings gear drawn by the SDL backend at 540 x 960, closed and open, in both top
// corners: closed it is a white disc on a dark plate with nothing beside it; open the plate
// reaches 300 reference pixels and shows the green toggles. With STACKSERVE_SHOTS=DIR set,
// each frame is also saved there for a look.
#include "SdlFixture.h"

#include "content/ui/SettingsButtonWidget.h"
#include "content/ui/UIStyle.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/ui/settings/SettingsButton.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

using namespace engine;

namespace content::ui {

// Lives in the enum's own namespace because GoogleTest finds PrintTo by argument-dependent lookup.
// The text also becomes the test's name suffix, so it may hold only letters, digits and
// underscores.
void PrintTo(ScreenCorner corner, std::ostream* os) {
    *os << (corner == ScreenCorner::TopLeft ? "TopLeft" : "TopRight");
}

} // namespace content::ui

namespace {

class SdlSettingsButton : public testing_support::SdlFixture,
                          public ::testing::WithParamInterface<content::ui::ScreenCorner> {
  protected:
    // The corner's number in the directory name keeps the two runs apart if they go in parallel.
    // Clearing it first drops settings left by an earlier run, so haptic and sound begin at their
    // defaults, which the test expects to be on.
    SdlSettingsButton() : savedPrefs(PlayerPrefs::Directory()) {
        prefs = std::filesystem::temp_directory_path() /
                ("stackserve-sdl-settings-" + std::to_string(static_cast<int>(GetParam())));
        std::filesystem::remove_all(prefs);
        PlayerPrefs::SetDirectory(prefs);
    }
    // The application goes first, while the preferences still point at the temporary directory.
    // Left to the base class, its teardown would run after the player's directory was restored,
    // and could touch that instead.
    ~SdlSettingsButton() override {
        app.reset();
        PlayerPrefs::SetDirectory(savedPrefs);
        std::filesystem::remove_all(prefs);
    }

    std::filesystem::path savedPrefs, prefs;
};

// Compares channel by channel after rounding the float colour to bytes, so 0.5 becomes 128. Alpha
// is ignored.
bool Near(Rgba8 p, Color c, int tolerance = 12) {
    auto b = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p.r - b(c.r)) <= tolerance && std::abs(p.g - b(c.g)) <= tolerance &&
           std::abs(p.b - b(c.b)) <= tolerance;
}

} // namespace

TEST_P(SdlSettingsButton, ClosedShowsTheGearAloneAndOpenShowsTheToggles) {
    const bool left = GetParam() == content::ui::ScreenCorner::TopLeft;
    GameInstallerConfig config;
    config.Managers = {ManagerEnums::DataManager, ManagerEnums::SettingManager};
    GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
    // Gives the installer a few frames to bring its managers up before the button is attached.
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution(content::ui::ReferenceResolution);
    SettingsButton* settings = content::ui::AttachSettingsButton(*canvas->rectTransform(), GetParam());
    const std::string corner = left ? "left" : "right";

    // A screen pixel at reference pixels from the corner's side and from the top.
    const float scale = 540.0f / 1080.0f;
    // Mirrors x for the right corner, so one set of probes serves both: 96 reference pixels from
    // the side is x 48 on the left and 492 on the right. Heights are turned over because At counts
    // from the bottom: 60 from the top is y 930.
    auto At = [&](const PixelBuffer& px, float fromSide, float fromTop) {
        float x = fromSide * scale;
        return px.At(static_cast<int>(left ? x : 540.0f - x), static_cast<int>(960.0f - fromTop * scale));
    };
    // The plate starts 36 reference pixels in from the corner, hence the 36 in each probe; its
    // middle line is 60 further down.
    const float middle = 36.0f + 60.0f;
    const Color background = testing_support::TestWindow().background;

    PixelBuffer closed = Frame("settings-closed-" + corner);
    EXPECT_TRUE(Near(At(closed, 36 + 60, 36 + 24), Color::white())) << "the gear's disc";
    EXPECT_TRUE(Near(At(closed, 36 + 8, middle), content::ui::PlateColor, 40)) << "the plate around it";
    EXPECT_TRUE(Near(At(closed, 36 + 240, middle), background)) << "no toggle beside it";

    // Calls the click handler directly, then lets 40 frames pass so that the plate has finished
    // opening before it is probed.
    settings->OnSettingsButtonClick();
    for (int i = 0; i < 40; ++i) {
        Step();
    }
    PixelBuffer open = Frame("settings-open-" + corner);
    EXPECT_TRUE(Near(At(open, 36 + 60, 36 + 24), Color::FromBytes(0xF0, 0xE4, 0x42)))
        << "the gear's disc turns yellow while open";
    EXPECT_TRUE(Near(At(open, 36 + 155, middle + 30), Color::FromBytes(0, 0x9E, 0x73), 20)) << "haptic on";
    EXPECT_TRUE(Near(At(open, 36 + 240, middle + 30), Color::FromBytes(0, 0x9E, 0x73), 20)) << "sound on";
    EXPECT_TRUE(Near(At(open, 36 + 290, middle), content::ui::PlateColor, 40)) << "the plate's far end";
    EXPECT_TRUE(Near(At(open, 36 + 320, middle), background)) << "past 300 reference pixels";

    // One click from the default turns sound off. The probe is the spot that was green a moment
    // ago, so only the loss of that green is checked, not the new colour.
    settings->OnSoundButtonClick();
    PixelBuffer off = Frame("settings-sound-off-" + corner);
    EXPECT_FALSE(Near(At(off, 36 + 240, middle + 30), Color::FromBytes(0, 0x9E, 0x73), 20)) << "sound off";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Corners, SdlSettingsButton,
                         ::testing::Values(content::ui::ScreenCorner::TopLeft,
                                           content::ui::ScreenCorner::TopRight),
                         [](const ::testing::TestParamInfo<content::ui::ScreenCorner>& p) {
                             return ::testing::PrintToString(p.param);
                         });
