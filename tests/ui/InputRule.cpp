// Which presses reach the game: through the real touch layer, the UI system's hit test, the
// ray cast and the input manager. A press taken by a button, or made while a screen blocks
// the game, raises no PointerDown; every other press does, also under the tutorial's cover.
#include "content/ui/UIStyle.h"
#include "content/ui/UITemplates.h"
#include "engine/input/Touch.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/uisystem/LayerBases.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/ui/tutorial/TutorialUIData.h"
#include "support/HeadlessFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

// The button handlers write through this pointer because the template factories capture nothing
// and cannot know the fixture. The fixture points it at its own list while it lives; when it is
// null a click is dropped.
std::vector<std::string>* g_clicks = nullptr;

class TestPanel : public PanelBase {};
class TestOverlay : public OverlayBase {};
// A level-end-like screen: while it is shown the game gets no press.
class TestEndPanel : public PanelBase {
  protected:
    void Awake() override {
        PanelBase::Awake();
        // The flag is set after the base has woken, so every instance made from the template
        // blocks from its first show. The row that presses an empty spot depends on it, since no
        // button is there to take the press.
        SetBlocksBoardInput(true);
    }
};

// Adds a 200 by 200 button whose click records its own name, so the names in a row's expected
// clicks are the names given here. The handler holds a copy of the name, as it runs long after
// this call has returned.
void AddButton(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 pos) {
    engine::GameObject* go = content::ui::Anchored(name, parent, anchor, pos, {200, 200});
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>()->onClick.Add([name] {
        if (g_clicks) {
            g_clicks->push_back(name);
        }
    });
}

// A screen covers its canvas.
void Stretch(engine::GameObject& root) {
    // Anchors on the parent's opposite corners with no extra size give the root exactly the
    // parent's rectangle.
    root.rectTransform()->SetAnchors({0, 0}, {1, 1});
    root.rectTransform()->SetSizeDelta({0, 0});
}

// The constructor registers these by index, so their order must match the component each factory
// adds. The tests show a screen by the last part of its path, such as TestMenu.
const std::vector<std::string> Templates = {"UI/Panel/TestMenu", "UI/Panel/TestEnd", "UI/Overlay/TestHud"};

class InputRule : public testing_support::HeadlessFixture {
  protected:
    // Registers the templates before the installer starts the managers, then builds a scene with
    // one camera and one collider, and lastly listens to the input manager. Every PointerDown of
    // the test ends up in downs.
    InputRule() {
        g_clicks = &clicks;
        content::ui::RegisterUITemplates();
        // The centre of the screen is where the board object is seen.
        engine::Resources::RegisterTemplate(
            Templates[0],
            [](engine::GameObject& root) {
                Stretch(root);
                root.AddComponent<TestPanel>();
                AddButton(root.transform(), "Start", {0.5f, 0.5f}, {0, 0});
            },
            true);
        engine::Resources::RegisterTemplate(
            Templates[1],
            [](engine::GameObject& root) {
                Stretch(root);
                root.AddComponent<TestEndPanel>();
                // The backdrop fills the screen and is a raycast target, yet the rows expect
                // Continue in the middle to be clicked all the same.
                content::ui::Stretched("Backdrop", root.transform())
                    ->AddComponent<engine::Image>()
                    ->SetRaycastTarget(true);
                AddButton(root.transform(), "Continue", {0.5f, 0.5f}, {0, 0});
            },
            true);
        engine::Resources::RegisterTemplate(
            Templates[2],
            [](engine::GameObject& root) {
                Stretch(root);
                root.AddComponent<TestOverlay>();
                // A badge over the middle that is no button, and a button in the top left corner.
                content::ui::Anchored("Plate", root.transform(), {0.5f, 0.5f}, {0, 0}, {400, 400})
                    ->AddComponent<engine::Image>();
                AddButton(root.transform(), "Corner", {0, 1}, {40, -40});
            },
            true);

        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        board = engine::GameObject::Create("Pile");
        board->AddComponent<engine::BoxCollider>();

        GameInstallerConfig config;
        config.Managers = {ManagerEnums::InputManager, ManagerEnums::UIManager};
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        // The managers come up over a few frames, so the locator is asked for them only after
        // these steps.
        Steps(3);
        input = GameInstaller::Instance()->SystemLocator().InputManager();
        ui = GameInstaller::Instance()->SystemLocator().UIManager();
        input->PointerDown += [this](void*, std::shared_ptr<PointerDownEventArgs> e) { downs.push_back(e); };
    }
    // The template registry outlives the fixture, so each path is taken out again. The pointer is
    // cleared first because clicks is destroyed right after this body, before the base fixture,
    // and a late click must not write to it.
    ~InputRule() override {
        g_clicks = nullptr;
        for (const std::string& path : Templates) {
            engine::Resources::UnregisterTemplate(path);
        }
    }

    // Projects the board object through the camera on each call, so a press follows wherever it is
    // seen; the depth is dropped.
    Vector2 Pile() const {
        engine::Vector3 p = camera->WorldToScreenPoint(board->transform().position());
        return {p.x, p.y};
    }
    // A finger press and release, a frame each, as a player's tap.
    void Tap(Vector2 at) {
        // Both calls use finger 0, and the frame between them lets the press be handled before the
        // release arrives.
        engine::Touch::Instance().InjectDown(0, at);
        Step();
        engine::Touch::Instance().InjectUp(0, at);
        Step();
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* board = nullptr;
    InputManager* input = nullptr;
    UIManager* ui = nullptr;
    // The event arguments are kept, not just counted, so that the target can be checked after the
    // tap.
    std::vector<std::shared_ptr<PointerDownEventArgs>> downs;
    std::vector<std::string> clicks;
};

} // namespace

TEST_F(InputRule, OnlyPressesTheUiTakesAreKeptFromTheGame) {
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->IsReady());
    const Vector2 corner{70, 905};
    const Vector2 empty{500, 60};
    // Shows the cover with tap and mask data. The pile's place is read when a row runs the lambda,
    // not when the table is built.
    auto tutorialTap = [this] {
        engine::Vector3 at{Pile().x, Pile().y, 0};
        ui->Show(UITypes::TutorialBlocker,
                 std::make_shared<TutorialUIData>(
                     std::make_shared<TutorialTapData>(at, true, "Tap the pile"), nullptr,
                     std::make_shared<MaskData>(MaskType::Circle, engine::Vector3{},
                                                engine::Vector3{500, 500, 0})));
    };
    // One press and its outcome. With onPile set the press goes to the pile and point is ignored;
    // show and hide may be null.
    struct Row {
        const char* name;
        std::function<void()> show;
        std::function<void()> hide;
        bool onPile;
        Vector2 point;
        std::vector<std::string> clicks;
        bool reachesGame;
    };
    // The rows share one game and run in order, so each hide has to undo its show, or the next row
    // would start under a leftover screen.
    const std::vector<Row> rows = {
        {"nothing shown: the pile gets it", nullptr, nullptr, true, {}, {}, true},
        {"a button over the pile takes it",
         [this] { ui->Show("TestMenu"); },
         [this] { ui->Hide("TestMenu"); },
         true,
         {},
         {"Start"},
         false},
        {"a picture that is no button lets it through",
         [this] { ui->Show("TestHud"); },
         [this] { ui->Hide("TestHud"); },
         true,
         {},
         {},
         true},
        {"a picture above does not hide the button below",
         [this] {
             ui->Show("TestMenu");
             ui->Show("TestHud");
         },
         [this] {
             ui->Hide("TestHud");
             ui->Hide("TestMenu");
         },
         true,
         {},
         {"Start"},
         false},
        {"a blocking screen's button takes it",
         [this] { ui->Show("TestEnd"); },
         [this] { ui->Hide("TestEnd"); },
         true,
         {},
         {"Continue"},
         false},
        {"a blocking screen keeps every press from the game",
         [this] { ui->Show("TestEnd"); },
         [this] { ui->Hide("TestEnd"); },
         false,
         empty,
         {},
         false},
        {"under the tutorial's cover, in the hole, the pile answers",
         tutorialTap,
         [this] { ui->Hide(UITypes::TutorialBlocker); },
         true,
         {},
         {},
         true},
        {"under the cover an overlay button does not, the game does",
         [&] {
             // The overlay goes up first and the cover after it. The press then clicks nothing,
             // but still counts as a press for the game.
             ui->Show("TestHud");
             tutorialTap();
         },
         [this] {
             ui->Hide(UITypes::TutorialBlocker);
             ui->Hide("TestHud");
         },
         false,
         corner,
         {},
         true},
        {"the hide data's cover blocks every press",
         [this] {
             // Only the last argument, the hide data, is given here. Unlike with tap and mask
             // data, the same corner press must now reach neither the button nor the game.
             ui->Show("TestHud");
             ui->Show(UITypes::TutorialBlocker, std::make_shared<TutorialUIData>(
                                                    nullptr, nullptr, nullptr, std::make_shared<HideData>()));
         },
         [this] {
             ui->Hide(UITypes::TutorialBlocker);
             ui->Hide("TestHud");
         },
         false,
         corner,
         {},
         false},
        {"... the pile's included",
         [this] {
             ui->Show(UITypes::TutorialBlocker, std::make_shared<TutorialUIData>(
                                                    nullptr, nullptr, nullptr, std::make_shared<HideData>()));
         },
         [this] { ui->Hide(UITypes::TutorialBlocker); },
         true,
         {},
         {},
         false},
        {"after a blocking screen hides, the pile gets it again",
         [this] {
             // Shown and hidden with no frame between, so a block that outlasted its screen would
             // show up as a missing PointerDown.
             ui->Show("TestEnd");
             ui->Hide("TestEnd");
         },
         nullptr,
         true,
         {},
         {},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        downs.clear();
        clicks.clear();
        if (row.show) {
            row.show();
        }
        // Gives the screen a frame to settle before the press.
        Step();
        const Vector2 at = row.onPile ? Pile() : row.point;
        Tap(at);
        EXPECT_EQ(clicks, row.clicks);
        // Exactly one PointerDown is wanted, not at least one. For the first row clicks stays
        // empty and downs holds one entry, whose target is the board.
        EXPECT_EQ(downs.size(), row.reachesGame ? 1u : 0u);
        // The size is checked again because a failed EXPECT does not stop the test, and reading
        // downs[0] from an empty list would be undefined.
        if (row.reachesGame && row.onPile && downs.size() == 1) {
            EXPECT_EQ(downs[0]->Target(), board) << "the ray cast finds the pile";
        }
        if (row.hide) {
            row.hide();
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}
