// The main camera's framing at the four window shapes the game is checked at (9:16, a tall
// phone's 9:19.5, a tablet's 3:4, a desktop's 16:9): for every shipped level, every pile's
// banknotes, the front customer's tray and the deck project onto the screen below the gameplay
// overlay's plates, the front customer's hat included, and no pile covers the tray.
#include "BoardFixture.h"
#include "ResizableBackend.h"

#include "content/CameraFraming.h"
#include "content/DeckBuilder.h"
#include "content/MainScene.h"
#include "content/script/BoardCells.h"
#include "content/ui/UIStyle.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/gameplay/customers/CaseController.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/map/GridMapContainer.h"
#include "game/gameplay/pile/BanknoteStack.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;

struct ScreenBox {
    float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
    void Add(Vector3 p) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    bool Overlaps(const ScreenBox& o) const {
        return xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax;
    }
};

std::string Describe(const ScreenBox& b) {
    return "x " + std::to_string(b.xMin) + ".." + std::to_string(b.xMax) + ", y " + std::to_string(b.yMin) +
           ".." + std::to_string(b.yMax);
}

class CameraFraming : public testing_support::BoardFixture {
  protected:
    CameraFraming() {
        app->SetBackend(&shaped);
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->transform().SetPosition(content::CameraInPlay);
        camera = object->AddComponent<engine::Camera>();
        object->AddComponent<content::CameraFraming>();
        customer = Pool().Instantiate<CaseController>("Case", {0, 0, 0});
        deck = content::BuildDeck(true);
    }

    // Where the box of local corners `min`..`max` under `t` lands on screen.
    ScreenBox Project(const engine::Transform& t, Vector3 min, Vector3 max) {
        ScreenBox box;
        for (int i = 0; i < 8; ++i) {
            const Vector3 local{i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
            box.Add(camera->WorldToScreenPoint(t.TransformPoint(local)));
        }
        return box;
    }
    // The screen box of every mesh drawn under the object.
    ScreenBox ProjectMeshes(engine::GameObject& root) {
        ScreenBox box;
        for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
            for (Vector3 v : r->mesh()->vertices) {
                box.Add(camera->WorldToScreenPoint(r->transform().TransformPoint(v)));
            }
        }
        return box;
    }

    testing_support::ResizableBackend shaped;
    engine::Camera* camera = nullptr;
    CaseController* customer = nullptr;
    DeckController* deck = nullptr;
};

TEST_F(CameraFraming, EveryPileTheTrayAndTheDeckShowAndNoPileCoversTheTray) {
    ASSERT_NE(customer, nullptr);
    ASSERT_NE(customer->tray, nullptr);
    const std::array<Vector2, 4> shapes = {{{540, 960}, {540, 1170}, {768, 1024}, {1280, 720}}};
    const auto& levels = engine::Resources::Load<GridMapContainer>("GridMapContainer")->levelList;
    ASSERT_EQ(levels.size(), 20u);
    for (const auto& shared : levels) {
        const Map& map = *shared;
        Grid().InitializeMap(map.level);
        for (const CharacterColorCoordinates& pile : map.characterColorCoordinates) {
            auto* node = dynamic_cast<BasicNode*>(GridHelper::GetNode(static_cast<int>(pile.coordinates.x),
                                                                      static_cast<int>(pile.coordinates.y)));
            ASSERT_NE(node, nullptr);
            node->CreateStack(pile.banknoteStackDataList);
        }
        Step();
        for (Vector2 shape : shapes) {
            SCOPED_TRACE("level " + std::to_string(map.level) + " at " + std::to_string(int(shape.x)) +
                         " x " + std::to_string(int(shape.y)));
            shaped.size = shape;
            Step();
            const float scale = std::min(shape.x / 1080.0f, shape.y / 1920.0f);
            const float below = shape.y - content::ui::OverlayDepth * scale;
            auto onScreen = [&](const ScreenBox& b) {
                return b.xMin >= 0 && b.xMax <= shape.x && b.yMin >= 0 && b.yMax <= below;
            };
            const ScreenBox tray = ProjectMeshes(customer->tray->gameObject());
            EXPECT_TRUE(onScreen(tray)) << "the tray: " << Describe(tray);
            const ScreenBox head = ProjectMeshes(customer->gameObject());
            EXPECT_TRUE(onScreen(head)) << "the customer, hat and all: " << Describe(head);
            const ScreenBox decked = ProjectMeshes(deck->gameObject());
            EXPECT_TRUE(onScreen(decked)) << "the deck: " << Describe(decked);
            for (const CharacterColorCoordinates& pile : map.characterColorCoordinates) {
                auto* node = dynamic_cast<BasicNode*>(GridHelper::GetNode(
                    static_cast<int>(pile.coordinates.x), static_cast<int>(pile.coordinates.y)));
                // The pile as drawn: every banknote of its stacks.
                ASSERT_NE(node->GetBanknote(), nullptr);
                const ScreenBox box = ProjectMeshes(node->GetBanknote()->gameObject());
                const std::string where = "pile at " + std::to_string(int(pile.coordinates.x)) + ", " +
                                          std::to_string(int(pile.coordinates.y));
                EXPECT_TRUE(onScreen(box)) << where << ": " << Describe(box);
                EXPECT_FALSE(box.Overlaps(tray))
                    << where << " covers the tray: " << Describe(box) << " and " << Describe(tray);
            }
        }
    }
}

// A cell is pressed where it shows: every cell of a board has a point on screen; with the
// camera turned away from the board none has, and a script's tap on it stops.
TEST_F(CameraFraming, CellsArePressedOnlyWhereTheyShow) {
    Grid().InitializeMap(1);
    Step();
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 7; ++column) {
            const auto at = content::script::CellScreenPoint(row, column);
            ASSERT_TRUE(at) << row << ", " << column;
            EXPECT_TRUE(at->x >= 0 && at->x < 540 && at->y >= 0 && at->y < 960) << row << ", " << column;
        }
    }
    camera->transform().SetPosition(content::CameraInPlay + Vector3{40, 0, 0});
    EXPECT_FALSE(content::script::CellScreenPoint(2, 3));
}

// The framing itself: the highest and lowest points reach the asked heights exactly, and a
// narrow window widens the view until the widest point fits across.
TEST(CameraFramingMath, HighestAndLowestPointsReachTheirHeightsAndTheWidestFits) {
    const Vector3 eye = content::CameraInPlay;
    for (float aspect : {9.0f / 16.0f, 9.0f / 19.5f, 3.0f / 4.0f, 16.0f / 9.0f}) {
        SCOPED_TRACE(aspect);
        const content::Framing f = content::FrameMainScene({aspect * 1000.0f, 1000.0f});
        const float pitch = f.pitchDegrees * 3.14159265f / 180.0f;
        const float halfTan = std::tan(f.fieldOfView * 3.14159265f / 360.0f);
        const Vector3 forward{0, std::sin(pitch), std::cos(pitch)}, up{0, std::cos(pitch), -std::sin(pitch)};
        float high = -2, low = 2, wide = 0;
        for (Vector3 p : content::FramedPoints()) {
            const Vector3 d = p - eye;
            const float depth = Vector3::Dot(d, forward);
            high = std::max(high, Vector3::Dot(d, up) / (depth * halfTan));
            low = std::min(low, Vector3::Dot(d, up) / (depth * halfTan));
            wide = std::max(wide, std::fabs(d.x) / (depth * halfTan * aspect));
        }
        EXPECT_LE(wide, 1.0f);
        EXPECT_LE(high, 1.0f);
        EXPECT_GE(low, -1.0f);
        // One of the two limits binds: the height band or the width.
        EXPECT_TRUE(std::fabs(high - low) > 1.4f || wide > 0.9f) << high << " " << low << " " << wide;
    }
}

} // namespace
