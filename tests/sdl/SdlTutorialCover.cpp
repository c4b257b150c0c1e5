// The tutorial overlay drawn by the SDL backend: the cover darkens the frame to 30% except
// its hole, which keeps the same size in reference pixels on every window size, and the
// description is drawn on its plate at the size the canvas gives it. With
// STACKSERVE_SHOTS=DIR set, each frame is also saved there for a look.
#include "SdlFixture.h"

#include "content/ui/UITemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/framework/uisystem/BasicUIProvider.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/ui/tutorial/TutorialUIData.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

using namespace engine;

namespace {

struct Size {
    int width;
    int height;
};

void PrintTo(const Size& size, std::ostream* os) {
    *os << size.width << " x " << size.height;
}

class SdlTutorialCover : public ::testing::TestWithParam<Size> {
  protected:
    SdlTutorialCover() {
        Log::SetConsoleEnabled(false);
        Log::AddSink(&log);
        SdlOptions options = testing_support::TestWindow();
        options.width = GetParam().width;
        options.height = GetParam().height;
        backend = std::make_unique<SdlBackend>(clock, options);
        app = std::make_unique<Application>(&clock);
        app->SetBackend(backend.get());
    }
    ~SdlTutorialCover() override {
        app.reset();
        backend.reset();
        Log::RemoveSink(&log);
        Log::SetConsoleEnabled(true);
    }
    void SetUp() override { ASSERT_TRUE(backend->ok()) << backend->error(); }

    PixelBuffer Frame(const std::string& name) {
        clock.Advance(1000.0 / 60.0);
        app->Tick(1.0f / 60.0f);
        backend->DrawFrame();
        if (const char* dir = std::getenv("STACKSERVE_SHOTS")) {
            backend->SaveScreenshot((std::filesystem::path(dir) / (name + ".png")).string());
        }
        return backend->ReadPixels();
    }

    ManualClock clock;
    CaptureSink log;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Application> app;
};

bool Near(Rgba8 p, int r, int g, int b, int tolerance = 3) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

} // namespace

TEST_P(SdlTutorialCover, DarkensAllButTheHoleAroundThePointedPlace) {
    const Size size = GetParam();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    // Two piles: one in the hole, one outside it.
    for (float x : {0.0f, 2.6f}) {
        GameObject* pile = GameObject::Create("Pile");
        pile->transform().SetPosition({x, 0, 0});
        pile->AddComponent<MeshRenderer>(Mesh::Box(), Color::FromBytes(0, 158, 115));
    }
    content::ui::RegisterUITemplates();
    BasicUIProvider provider;
    provider.Initialize({});
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    const Vector3 point{w / 2, h / 2, 0};
    provider.Show(
        UITypes::TutorialBlocker,
        std::make_shared<TutorialUIData>(
            std::make_shared<TutorialTapData>(point, false, "Tap the glowing pile to serve the customer"),
            nullptr, std::make_shared<MaskData>(MaskType::Circle, Vector3{}, Vector3{500, 500, 0})));
    PixelBuffer px = Frame("tutorial-cover-" + std::to_string(size.width));

    // 500 reference pixels across at a width of 1080.
    const float radius = 250.0f * w / 1080.0f;
    const int cx = static_cast<int>(point.x), cy = static_cast<int>(point.y);
    // Above the fingertip the hole shows the frame as it is; beyond its edge it is darkened.
    EXPECT_TRUE(Near(px.At(cx, cy + static_cast<int>(radius * 0.9f)), 49, 77, 121)) << "inside the hole";
    EXPECT_TRUE(Near(px.At(cx, cy + static_cast<int>(radius * 1.1f)), 15, 23, 36)) << "just outside it";
    EXPECT_TRUE(Near(px.At(5, 5), 15, 23, 36)) << "a corner";
    Rgba8 pileInHole = px.At(cx - static_cast<int>(radius * 0.3f), cy + static_cast<int>(radius * 0.2f));
    EXPECT_TRUE(Near(pileInHole, 0, 158, 115, 40)) << "the pile in the hole keeps its colour";

    // The description: white text on the dark plate near the top.
    int whiteRows = 0;
    for (int y = static_cast<int>(h * 0.8f); y < static_cast<int>(h * 0.95f); ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (px.At(x, y).r > 230 && px.At(x, y).g > 230 && px.At(x, y).b > 230) {
                ++whiteRows;
                break;
            }
        }
    }
    // 54 reference pixels tall: about 0.7 of that is ink per line, on two lines at most.
    const float fontPixels = 54.0f * w / 1080.0f;
    EXPECT_GT(whiteRows, static_cast<int>(fontPixels * 0.5f));
    EXPECT_LT(whiteRows, static_cast<int>(fontPixels * 2.6f));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SdlTutorialCover, ::testing::Values(Size{540, 960}, Size{720, 1280}),
                         [](const ::testing::TestParamInfo<Size>& p) {
                             return std::to_string(p.param.width);
                         });
