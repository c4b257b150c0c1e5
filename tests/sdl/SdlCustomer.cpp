// Customers drawn by the SDL backend from the portrait camera above the board: the body in
// its order's colour, the money on the tray in front of it with the case open behind the
// money, and a customer on its way with the case closed in its hand. With
// STACKSERVE_SHOTS=DIR set, the frame is also saved there for a look.
#include "SdlFixture.h"

#include "content/Palette.h"
#include "content/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/colors/ColorHelper.h"
#include "game/gameplay/customers/CaseController.h"
#include "game/gameplay/stacks/StackController.h"

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace engine;

namespace {

class SdlCustomer : public testing_support::SdlFixture {
  protected:
};

// How many pixels of the frame are within a few steps of the colour, lit or shaded.
int CountNear(const PixelBuffer& frame, engine::Color color, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(frame.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(frame.width, x1); ++x) {
            const Rgba8 p = frame.At(x, y);
            // Same hue at some lighting: each channel a similar share of the colour's own.
            const float k = (p.r + p.g + p.b) / std::max(1.0f, 255.0f * (color.r + color.g + color.b));
            if (k > 0.3f && std::abs(p.r - 255 * color.r * k) < 14 &&
                std::abs(p.g - 255 * color.g * k) < 14 && std::abs(p.b - 255 * color.b * k) < 14) {
                ++n;
            }
        }
    }
    return n;
}

TEST_F(SdlCustomer, BodyMoneyAndCaseReadFromTheBoardCamera) {
    content::RegisterTemplates();
    GameInstallerConfig config;
    config.Managers = {ManagerEnums::DataManager, ManagerEnums::PoolManager, ManagerEnums::SettingManager,
                       ManagerEnums::HapticManager};
    GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
    for (int i = 0;
         i < 10 && !GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::HapticManager);
         ++i) {
        Step();
    }
    PoolManager& pool = *GameInstaller::Instance()->SystemLocator().PoolManager();

    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 100, -82});
    cam->transform().SetRotation(Quaternion::LookRotation(Vector3{0, 0, -6} - cam->transform().position()));
    cam->AddComponent<Camera>()->fieldOfView = 22;

    // At the counter with money on the tray, and the next one walking up with its case closed.
    auto* front = pool.Instantiate<CaseController>("Case", {0, 0, 0});
    front->Initialize(ColorHelper::GetMaterial(StackColor::Red), nullptr);
    front->_stackControllers[0]->Initialize({BankNoteType::Basic, 10, StackColor::Red});
    front->_stackControllers[1]->Initialize({BankNoteType::Basic, 4, StackColor::Red});
    // Filled in place (a slot is only ever filled by transfers): settle the notes into it.
    front->_stackControllers[0]->OrderMoney();
    front->_stackControllers[1]->OrderMoney();
    auto* next = pool.Instantiate<CaseController>("Case", {-10, 0, 0});
    next->Initialize(ColorHelper::GetMaterial(StackColor::Blue), nullptr);
    next->CloseBag(false).Forget();
    next->StartWalking(true);
    for (int i = 0; i < 50; ++i) {
        Step();
    }
    const PixelBuffer frame = Frame("customers");
    if (const char* fov = std::getenv("STACKSERVE_SHOT_FOV")) {
        cam->GetComponent<Camera>()->fieldOfView = std::stof(fov);
        for (float x : {0.0f, -10.0f}) {
            cam->transform().SetPosition({x, 100, -82});
            cam->transform().SetRotation(
                Quaternion::LookRotation(Vector3{x, 2, 0} - cam->transform().position()));
            Frame("customers-near" + std::to_string(int(-x)));
        }
        cam->GetComponent<Camera>()->fieldOfView = 22;
        cam->transform().SetPosition({0, 100, -82});
        cam->transform().SetRotation(
            Quaternion::LookRotation(Vector3{0, 0, -6} - cam->transform().position()));
    }

    auto* camera = cam->GetComponent<Camera>();
    const Vector3 frontBody = camera->WorldToScreenPoint({0, 2, 0});
    const Vector3 nextBody = camera->WorldToScreenPoint({-10, 2, 0});
    const Vector3 tray = camera->WorldToScreenPoint(front->tray->position());
    const int r = 30;
    EXPECT_GT(CountNear(frame, content::palette::Red, int(frontBody.x) - r, int(frontBody.y) - r,
                        int(frontBody.x) + r, int(frontBody.y) + 3 * r),
              100)
        << "the front body in red";
    EXPECT_GT(CountNear(frame, content::palette::Blue, int(nextBody.x) - r, int(nextBody.y) - r,
                        int(nextBody.x) + r, int(nextBody.y) + 3 * r),
              100)
        << "the next body in blue";
    EXPECT_GT(CountNear(frame, content::palette::Red, int(tray.x) - 2 * r, int(tray.y) - r,
                        int(tray.x) + 2 * r, int(tray.y) + 2 * r),
              60)
        << "money on the tray";
    EXPECT_EQ(next->Bag->GetBlendShapeWeight(0), 100.0f);
}

} // namespace
