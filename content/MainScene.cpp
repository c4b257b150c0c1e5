#include "content/MainScene.h"

#include "content/CameraFraming.h"
#include "content/CustomerQueue.h"
#include "content/DeckBuilder.h"
#include "content/Shapes.h"
#include "content/Templates.h"
#include "content/store/ProductIcons.h"
#include "content/ui/UITemplates.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/GameInstallerConfig.h"
#include "game/framework/installer/WaitForManager.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/flow/GameController.h"
#include "game/gameplay/flow/InGameController.h"
#include "game/ui/floatingtext/FloatingTextBlocker.h"

namespace content {

namespace {

// A muted ground under the board, the deck and the queue, so the money stands out.
void BuildFloor() {
    static const std::shared_ptr<const engine::Mesh> ground =
        BoxMesh({160.0f, 0.2f, 120.0f}, {0, -0.25f, 10.0f}, engine::Color::FromBytes(0x9C, 0x94, 0x88));
    static const std::shared_ptr<const engine::Mesh> deckMat =
        BoxMesh({12.4f, 0.1f, 2.4f}, {0, -0.12f, DeckZ}, engine::Color::FromBytes(0x7E, 0x77, 0x6E));
    static const std::shared_ptr<const engine::Mesh> counter =
        BoxMesh({80.0f, 0.1f, 5.0f}, {-20.0f, -0.12f, 0.5f}, engine::Color::FromBytes(0xB3, 0xAB, 0x9E));
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    for (const auto& mesh : {ground, deckMat, counter}) {
        floor->AddComponent<engine::MeshRenderer>(mesh);
    }
}

// The deck and the queue subscribe on the bus when they are enabled, and the deck announces
// itself then: both wait for the event manager, and this wait was begun after the game
// controllers' own, so it resumes after they have subscribed in the same frame.
engine::Task<void> EnableWhenReady(engine::GameObject* deck, engine::GameObject* queue) {
    co_await WaitForManager(ManagerEnums::EventManager, "MainScene");
    deck->SetActive(true);
    queue->SetActive(true);
}

} // namespace

void BuildMainScene() {
    // Before the pools and the UI system start: they copy these templates.
    RegisterTemplates();
    ui::RegisterUITemplates();
    RegisterProductIcons();

    // Presses reach the board through the main camera's rays. It waits behind the menu and
    // the start move brings it to CameraInPlay on the same line of sight.
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition(CameraAtMenu);
    cameraObject->transform().SetRotation(engine::Quaternion::LookRotation(CameraLookAt - CameraInPlay));
    cameraObject->AddComponent<engine::Camera>()->fieldOfView = CameraFieldOfView;
    // Turns it and sets its view for the window's shape, before the first frame is drawn.
    cameraObject->AddComponent<CameraFraming>();

    // Created before every game controller: they reach the managers through it.
    // A missing or damaged configuration is logged by Resources; start-up then runs with
    // no managers listed.
    GameInstallerConfig config;
    if (auto* loaded = engine::Resources::Load<GameInstallerConfig>("GameInstallerConfig")) {
        config = *loaded;
    }
    engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
    FloatingTextBlocker::PlaceUnderBlockerCanvas().Forget();

    engine::GameObject* controllers = engine::GameObject::Create("GameControllers");
    controllers->AddComponent<GameController>();
    controllers->AddComponent<InGameController>();

    // The board's map root comes from the pool "Map" at each level load, at the origin.
    BuildFloor();
    DeckController* deck = BuildDeck(false);
    engine::GameObject* queue = BuildCustomerQueue(false);
    EnableWhenReady(&deck->gameObject(), queue).Forget();
}

} // namespace content
