// The settings gear and its toggles on a scaled canvas, driven by finger taps through the
// touch layer and the UI system's button clicks, with the data, setting, haptic and audio
// managers running on the shipped assets.
#include "game/ui/settings/SettingsButton.h"
#include "HeadlessFixture.h"

#include "content/ui/SettingsButtonWidget.h"
#include "content/ui/UIStyle.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Touch.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/BasicAudioProvider.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/haptics/HapticManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/settings/SettingManager.h"
#include "services/haptics/HapticFeedback.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using engine::Ease;
using engine::Vector2;
using services::HapticFeedback;
using services::HapticPulse;

// The menu's sizes and the id its scale tweens share.
constexpr float OpenWidth = 300.0f;
constexpr float ClosedWidth = 120.0f;
constexpr const char* PopId = "SettingsPop";

// One tween's value at time t after it was made: `from` until the delay is over, then eased
// towards `to` over the duration.
struct Curve {
    float from, to, duration, delay;
    Ease ease;

    float At(float t) const {
        const float x = std::clamp((t - delay) / duration, 0.0f, 1.0f);
        return from + (to - from) * engine::EaseEvaluate(ease, x);
    }
};

class SettingsButtonTest : public testing_support::HeadlessFixture {
  protected:
    SettingsButtonTest() : savedPrefs(engine::PlayerPrefs::Directory()) {
        prefs = std::filesystem::temp_directory_path() /
                ("stackserve-settingsbutton-" +
                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(prefs);
        engine::PlayerPrefs::SetDirectory(prefs);
        StartManagers();
    }
    ~SettingsButtonTest() override {
        app.reset();
        engine::PlayerPrefs::SetDirectory(savedPrefs);
        std::filesystem::remove_all(prefs);
    }

    void StartManagers() {
        GameInstallerConfig config;
        config.Managers = {ManagerEnums::DataManager, ManagerEnums::SettingManager,
                           ManagerEnums::HapticManager, ManagerEnums::AudioManager};
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        for (int i = 0; i < 10 && !Registered(ManagerEnums::AudioManager); ++i) {
            Step();
        }
        ASSERT_TRUE(Registered(ManagerEnums::HapticManager));
        ASSERT_TRUE(Registered(ManagerEnums::AudioManager));
    }
    // The widget on a canvas scaled from the reference resolution; started by one frame.
    void Attach() {
        engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->SetReferenceResolution(
            content::ui::ReferenceResolution);
        button = content::ui::AttachSettingsButton(*canvas->rectTransform());
        Step();
    }
    // A fresh run on the same stored preferences.
    void Restart() {
        app.reset();
        engine::PlayerPrefs::SetDirectory(prefs);
        app = std::make_unique<engine::Application>(&clock);
        app->SetBackend(&backend);
        StartManagers();
        Attach();
    }

    static bool Registered(ManagerEnums manager) {
        return GameInstaller::Instance()->ManagerDictionary.ContainsKey(manager);
    }
    SettingManager& Settings() { return *GameInstaller::Instance()->SystemLocator().SettingManager(); }
    float Stored(SettingType type) {
        float value = -1.0f;
        Settings().GetSetting(type, value);
        return value;
    }

    // A finger down and up a frame later over the middle of what the button covers.
    void Tap(engine::Button* target) {
        Vector2 at = target->gameObject().rectTransform()->WorldRect().center();
        engine::Touch::Instance().InjectDown(0, at);
        Step();
        engine::Touch::Instance().InjectUp(0, at);
        Step();
    }
    void TapGear() { Tap(button->settingsButton); }
    // Steps the frames of `seconds`, calling each after every frame.
    void Run(float seconds, const std::function<void()>& each = nullptr) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            Step();
            if (each) {
                each();
            }
        }
    }

    float Width() const { return button->settingsImage->sizeDelta().x; }
    static float Scale(engine::Button* b) { return b->transform().localScale().x; }
    void ExpectClosed() {
        EXPECT_FALSE(button->isMenuOn);
        EXPECT_EQ(button->settingImage->sprite(), button->settingNormal);
        EXPECT_FLOAT_EQ(Width(), ClosedWidth);
        EXPECT_FLOAT_EQ(Scale(button->hapticButton), 0.0f);
        EXPECT_FLOAT_EQ(Scale(button->soundButton), 0.0f);
    }
    void ExpectOpen() {
        EXPECT_TRUE(button->isMenuOn);
        EXPECT_EQ(button->settingImage->sprite(), button->settingTouched);
        EXPECT_FLOAT_EQ(Width(), OpenWidth);
        EXPECT_FLOAT_EQ(Scale(button->hapticButton), 1.0f);
        EXPECT_FLOAT_EQ(Scale(button->soundButton), 1.0f);
    }

    std::filesystem::path savedPrefs, prefs;
    SettingsButton* button = nullptr;
};

} // namespace

TEST_F(SettingsButtonTest, FirstRunOpensOnBothTogglesOnAndClosedTogglesTakeNoTap) {
    Attach();
    ExpectClosed();
    // Closed toggles have no size: a tap where they would be changes nothing.
    Tap(button->soundButton);
    Tap(button->hapticButton);
    EXPECT_EQ(Stored(SettingType::Sound), 1.0f);
    EXPECT_EQ(Stored(SettingType::Haptic), 1.0f);

    TapGear();
    EXPECT_TRUE(button->isMenuOn) << "the state switches at the click, before any tween";
    EXPECT_EQ(button->settingImage->sprite(), button->settingTouched);
    Run(0.5f);
    ExpectOpen();
    EXPECT_EQ(button->hapticImage->sprite(), button->hapticOn);
    EXPECT_EQ(button->soundImage->sprite(), button->soundOn);
    EXPECT_NE(button->hapticOn, button->hapticOff);
    EXPECT_NE(button->soundOn, button->soundOff);

    TapGear();
    EXPECT_FALSE(button->isMenuOn);
    Run(0.6f);
    ExpectClosed();
    EXPECT_FALSE(engine::Tweens::IsTweening(PopId));
}

// Frame by frame, the toggles' scales and the background's width follow their tweens: the
// open pops both toggles (the sound one 0.1 s later) and widens the background in 0.25 s
// with OutBack; the close shrinks the sound toggle in 0.2 s with InBack, the haptic one 0.1 s
// later, and once the sound toggle is gone narrows the background in 0.2 s with InBack.
TEST_F(SettingsButtonTest, OpenAndCloseFollowTheirDurationsDelaysAndEases) {
    struct Phase {
        const char* name;
        Curve haptic, sound, width;
        float seconds;
    };
    const Phase phases[] = {
        {"open",
         {0, 1, 0.25f, 0.0f, Ease::OutBack},
         {0, 1, 0.25f, 0.1f, Ease::OutBack},
         {ClosedWidth, OpenWidth, 0.25f, 0.0f, Ease::OutBack},
         0.4f},
        {"close",
         {1, 0, 0.2f, 0.1f, Ease::InBack},
         {1, 0, 0.2f, 0.0f, Ease::InBack},
         {OpenWidth, ClosedWidth, 0.2f, 0.2f, Ease::InBack},
         0.45f},
    };
    Attach();
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        // The tap's second frame runs the click; the tweens start with the frame after it.
        TapGear();
        EXPECT_TRUE(engine::Tweens::IsTweening(PopId));
        for (int frame = 1; frame <= static_cast<int>(phase.seconds * 60.0f); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            const float t = static_cast<float>(frame) / 60.0f;
            EXPECT_NEAR(Scale(button->hapticButton), phase.haptic.At(t), 1e-4f);
            EXPECT_NEAR(Scale(button->soundButton), phase.sound.At(t), 1e-4f);
            EXPECT_NEAR(Width(), phase.width.At(t), 1e-2f);
            Step();
        }
        EXPECT_FALSE(engine::Tweens::IsTweening(PopId));
    }
    ExpectClosed();
}

TEST_F(SettingsButtonTest, SecondQuickGearClickRestartsThePopButNotTheGrowingBackground) {
    Attach();
    TapGear();
    TapGear();
    EXPECT_FALSE(button->isMenuOn);
    // The close starts the haptic toggle from 1 after a 0.1 s delay; a surviving open tween
    // would pull it back along its own curve meanwhile.
    EXPECT_FLOAT_EQ(Scale(button->hapticButton), 1.0f);
    float widest = Width();
    int frame = 0;
    Run(1.0f, [&] {
        widest = std::max(widest, Width());
        if (++frame < 5) {
            EXPECT_FLOAT_EQ(Scale(button->hapticButton), 1.0f) << "frame " << frame;
        }
    });
    EXPECT_GT(widest, 250.0f) << "the open's size tween has no id and runs on";
    ExpectClosed();
}

TEST_F(SettingsButtonTest, ReopeningBeforeTheSoundToggleShrankKeepsTheBackgroundWide) {
    Attach();
    TapGear();
    Run(0.5f);
    ExpectOpen();

    TapGear();
    TapGear();
    float narrowest = Width();
    Run(1.0f, [&] { narrowest = std::min(narrowest, Width()); });
    EXPECT_FLOAT_EQ(narrowest, OpenWidth) << "the killed close never shrinks it";
    ExpectOpen();
}

TEST_F(SettingsButtonTest, StoredHalfShowsOnAndEachClickStoresTheOppositeAndIsFollowed) {
    struct Row {
        const char* name;
        SettingType type;
        engine::Button* SettingsButton::*toggle;
        engine::Image* SettingsButton::*image;
        const engine::Sprite* SettingsButton::*on;
        const engine::Sprite* SettingsButton::*off;
        // Whether the system that follows the setting is on now.
        std::function<bool()> followed;
    };
    auto soundHeard = [] {
        AudioManager* audio = GameInstaller::Instance()->SystemLocator().AudioManager();
        audio->PlaySound("ExampleSound");
        auto* provider = dynamic_cast<BasicAudioProvider*>(audio->AudioProvider());
        return provider && !provider->PlayingSoundSources().empty() &&
               provider->PlayingSoundSources().back().second->volume() > 0.0f;
    };
    auto pulseFelt = [] {
        HapticFeedback::ResetCounts();
        GameInstaller::Instance()->SystemLocator().HapticManager()->Light();
        return HapticFeedback::Count(HapticPulse::LightImpact) == 1u;
    };
    const Row rows[] = {
        {"sound", SettingType::Sound, &SettingsButton::soundButton, &SettingsButton::soundImage,
         &SettingsButton::soundOn, &SettingsButton::soundOff, soundHeard},
        {"haptic", SettingType::Haptic, &SettingsButton::hapticButton, &SettingsButton::hapticImage,
         &SettingsButton::hapticOn, &SettingsButton::hapticOff, pulseFelt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();
        Settings().SetSetting(row.type, 0.5f);
        GameInstaller::Instance()->SystemLocator().DataManager()->SaveData();
        Restart();
        ASSERT_EQ(Stored(row.type), 0.5f);
        EXPECT_EQ((button->*row.image)->sprite(), button->*row.on);
        TapGear();
        Run(0.5f);

        Tap(button->*row.toggle);
        EXPECT_EQ(Stored(row.type), 0.0f);
        EXPECT_EQ((button->*row.image)->sprite(), button->*row.off);
        EXPECT_FALSE(row.followed());
        EXPECT_EQ(Stored(SettingType::Music), 1.0f);

        Tap(button->*row.toggle);
        EXPECT_EQ(Stored(row.type), 1.0f);
        EXPECT_EQ((button->*row.image)->sprite(), button->*row.on);
        EXPECT_TRUE(row.followed());

        // Stored in the document only: a run without a save starts from the saved 0.5.
        Tap(button->*row.toggle);
        Restart();
        EXPECT_EQ(Stored(row.type), 0.5f);
        TapGear();
        Run(0.5f);
        Tap(button->*row.toggle);
        GameInstaller::Instance()->SystemLocator().DataManager()->SaveData();
        Restart();
        EXPECT_EQ(Stored(row.type), 0.0f);
        EXPECT_EQ((button->*row.image)->sprite(), button->*row.off);
        EXPECT_FALSE(row.followed()) << "the system starts from the saved setting";
    }
}
