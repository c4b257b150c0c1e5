/*
 * Checks that pictures survive being written to disk. The first test hands made-up pixels to
 * PngWriter and decodes the result. The second builds a small scene, has the SDL backend save it
 * both on request during a frame and directly from the back buffer, and compares the files with
 * the pixels read back from the backend. Decoding goes through libpng and SDL rather than the
 * project's own code, so a mistake in the writer cannot cancel itself out in the reader.
 */
#include "SdlFixture.h"

#include "engine/backend/sdl/PngWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A file that cannot be opened gives an empty vector, which DecodePng answers with another empty
// one, so a missing screenshot shows up as a failed comparison.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decodes a PNG file of any kind to RGBA through libpng; empty when it is not a PNG.
std::vector<uint8_t> DecodePng(const std::vector<uint8_t>& f, int& width, int& height) {
    // libpng's simplified API refuses an image whose version is not set, and expects every other
    // field to be zero before reading begins.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // On failure width and height are left untouched, which is why the callers start them at 0.
    if (f.empty() || !png_image_begin_read_from_memory(&image, f.data(), f.size())) {
        return {};
    }
    // The begin call filled in the size and the file's own format. Overwriting the format asks
    // libpng to convert, and it must happen before PNG_IMAGE_SIZE, which counts channels from it:
    // 300 x 100 in RGBA needs 120000 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top row first. No background colour is needed
    // because the output keeps its alpha.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return rgba;
}

class SdlScreenshot : public testing_support::SdlFixture {
  protected:
    // A few boxes under the camera, and a canvas with a title, a button with its label and a coin price.
    void BuildScene() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform().SetPosition({0, 6, -12});
        cam->transform().SetEulerAngles({25, 0, 0});
        cam->AddComponent<Camera>();
        // One colour for each of the five boxes; the loop below indexes this array, so the two
        // counts must stay equal.
        const Color colours[] = {Color::red(), Color::FromBytes(40, 160, 255), Color::FromBytes(255, 170, 0),
                                 Color::FromBytes(60, 200, 90), Color::FromBytes(160, 70, 220)};
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().SetPosition({0, -0.6f, 2});
        floor->transform().SetLocalScale({12, 0.2f, 14});
        floor->AddComponent<MeshRenderer>(Mesh::Box(), Color::FromBytes(200, 190, 170));
        // Position, turn and height all grow with i, so no two boxes look alike: the first stands
        // at x -4, unturned, with height scale 1, the last at x 4, turned 80 degrees, with height
        // scale 3.
        for (int i = 0; i < 5; ++i) {
            GameObject* box = GameObject::Create("Box");
            box->transform().SetPosition({-4.0f + 2.0f * static_cast<float>(i), 0.5f, 2.0f});
            box->transform().SetEulerAngles({0, 20.0f * static_cast<float>(i), 0});
            box->transform().SetLocalScale({1.2f, 1.0f + 0.5f * static_cast<float>(i), 1.2f});
            box->AddComponent<MeshRenderer>(Mesh::Box(), colours[i]);
        }
        GameObject* cyl = GameObject::Create("Cylinder");
        cyl->transform().SetPosition({0, 0.5f, -2});
        cyl->AddComponent<MeshRenderer>(Mesh::Cylinder(), Color::FromBytes(230, 230, 240));

        // The price text names this sheet and this sprite in its tag, so both names must match the
        // ones used there.
        SpriteSheet& sheet = SpriteSheet::GetOrCreate("Currencies");
        Sprite coin("Coin", SpriteShape::Circle, Color::FromBytes(255, 200, 40));
        coin.SetOutlineWidth(3);
        coin.SetOutlineColor(Color::FromBytes(200, 130, 0));
        sheet.Add(coin);
        buttonSprite = Sprite("Button", SpriteShape::RoundedRectangle, Color::FromBytes(60, 190, 90));
        buttonSprite.SetCornerRadius(28);
        buttonSprite.SetOutlineWidth(4);
        buttonSprite.SetOutlineColor(Color::FromBytes(30, 110, 50));

        auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
        GameObject* title = GameObject::CreateUI("Title", &canvas->transform());
        title->rectTransform()->SetAnchors({0, 1}, {1, 1});
        title->rectTransform()->SetSizeDelta({-40, 120});
        title->rectTransform()->SetAnchoredPosition({0, -100});
        auto* titleText = title->AddComponent<Text>();
        titleText->SetText("Level <color=#FFD21E>1</color>\nServe every customer!");
        titleText->SetFontSize(44);
        titleText->SetAlignment(TextAnchor::MiddleCenter);

        GameObject* button = GameObject::CreateUI("StartButton", &canvas->transform());
        button->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
        button->rectTransform()->SetSizeDelta({360, 110});
        button->rectTransform()->SetAnchoredPosition({0, 160});
        button->AddComponent<Image>()->SetSprite(&buttonSprite);
        button->AddComponent<Button>();
        GameObject* label = GameObject::CreateUI("Label", &button->transform());
        // Anchored to all four corners with no size of its own, the label takes the button's whole
        // area and its text is centred in it.
        label->rectTransform()->SetAnchors({0, 0}, {1, 1});
        label->rectTransform()->SetSizeDelta({0, 0});
        auto* labelText = label->AddComponent<Text>();
        labelText->SetText("Start Level 1");
        labelText->SetFontSize(42);
        labelText->SetAlignment(TextAnchor::MiddleCenter);

        GameObject* price = GameObject::CreateUI("Price", &canvas->transform());
        price->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
        price->rectTransform()->SetSizeDelta({300, 50});
        price->rectTransform()->SetAnchoredPosition({0, 60});
        auto* priceText = price->AddComponent<Text>();
        priceText->SetText("<sprite=\"Currencies\" name=\"Coin\"> 250");
        priceText->SetFontSize(36);
        priceText->SetAlignment(TextAnchor::MiddleCenter);
    }
    // Sheets are reached by name through static calls, so this one would otherwise stay registered
    // for the tests that follow.
    ~SdlScreenshot() override { SpriteSheet::Remove("Currencies"); }

    // A member rather than a local of BuildScene, because the Image is given its address and is
    // drawn after BuildScene has returned.
    Sprite buttonSprite;
};

} // namespace

// Compressed, and read back the same by the reference decoder, for a picture of flat colours
// (as screens are) and for one of noise.
TEST(PngWriter, EncodesPixelsThatTheReferenceDecoderReadsBack) {
    const int w = 300, h = 100;
    std::vector<uint8_t> flat(static_cast<size_t>(w * h * 4)), noise(flat.size());
    // Dividing the byte index by 4 and then by the width gives the row, so the flat picture is two
    // bands: byte 59999 lies in row 49 and gets 40, byte 60000 starts row 50 and gets 200. The
    // noise is a multiplicative hash of the index, the same on every run without a seed.
    for (size_t i = 0; i < flat.size(); ++i) {
        flat[i] = static_cast<uint8_t>(i / 4 / static_cast<size_t>(w) < 50 ? 40 : 200);
        noise[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    }
    for (const auto* rgba : {&flat, &noise}) {
        std::vector<uint8_t> png = PngWriter::Encode(w, h, *rgba);
        int dw = 0, dh = 0;
        EXPECT_EQ(DecodePng(png, dw, dh), *rgba);
        EXPECT_EQ(dw, w);
        EXPECT_EQ(dh, h);
    }
    // The raw picture is 120000 bytes, so the file must come out under 2400.
    EXPECT_LT(PngWriter::Encode(w, h, flat).size(), flat.size() / 50) << "flat colours compress";
    // Ten bytes cannot fill a 300 x 100 picture; the size mismatch has to be reported as an
    // exception.
    EXPECT_THROW(PngWriter::Encode(w, h, std::span<const uint8_t>(flat.data(), 10)), std::invalid_argument);
}

TEST_F(SdlScreenshot, SavesTheDrawnFrameAsPngOrBmpByName) {
    BuildScene();
    const std::string dir = ::testing::TempDir();
    const std::string png = dir + "stackserve_scene.png";
    const std::string bmp = dir + "stackserve_scene.bmp";
    // The request only takes effect when a frame is drawn, so it comes before the Step.
    backend->RequestScreenshot(png);
    Step();
    ASSERT_TRUE(backend->screenshotWritten());

    // Same frame again, this time kept in the back buffer to compare with.
    backend->DrawFrame();
    PixelBuffer px = backend->ReadPixels();
    int w = 0, h = 0;
    std::vector<uint8_t> decoded = DecodePng(ReadFile(png), w, h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_TRUE(decoded == px.rgba) << "the PNG holds the drawn frame";

    // Nothing is drawn between ReadPixels and this call, so the BMP and px show the same frame.
    ASSERT_TRUE(backend->SaveScreenshot(bmp));
    SDL_Surface* loaded = SDL_LoadBMP(bmp.c_str());
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    // RGBA32 puts the bytes in r, g, b, a order in memory on any machine, whatever layout the BMP
    // was loaded in, so they can be read one by one below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    const int probes[][2] = {{270, 160}, {270, 480}, {100, 850}};
    for (const auto& p : probes) {
        // The surface stores its top row first while PixelBuffer::At counts from the bottom: with
        // h 960, y 160 is row 799. Rows are stepped by pitch, since a surface may pad them. Alpha
        // is not taken from the BMP; 255 is expected of the frame.
        const uint8_t* q = pixels + (h - 1 - p[1]) * rgba->pitch + p[0] * 4;
        EXPECT_EQ((Rgba8{q[0], q[1], q[2], 255}), px.At(p[0], p[1]));
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    // The two ways to fail: a name with an unknown ending, which must also be logged, and a
    // directory that does not exist.
    EXPECT_FALSE(backend->SaveScreenshot(dir + "stackserve_scene.jpg"));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "must end in .png or .bmp"));
    EXPECT_FALSE(backend->SaveScreenshot(dir + "no/such/dir/x.png"));
    std::remove(bmp.c_str());
    // Setting the variable to any value, even an empty one, keeps the PNG for a look; the BMP goes
    // either way.
    if (!std::getenv("STACKSERVE_KEEP_SCREENSHOT")) {
        std::remove(png.c_str());
    }
}
