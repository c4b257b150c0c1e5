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

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Decodes what PngWriter writes (RGBA, stored deflate blocks, no filters), checking every
// checksum on the way; an empty result means the file is not such a PNG.
std::vector<uint8_t> DecodeStoredPng(const std::vector<uint8_t>& f, int& width, int& height) {
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (f.size() < 8 || !std::equal(signature, signature + 8, f.begin())) {
        return {};
    }
    std::vector<uint8_t> z;
    for (size_t at = 8; at + 12 <= f.size();) {
        uint32_t len = U32(&f[at]);
        std::string type(f.begin() + static_cast<long>(at) + 4, f.begin() + static_cast<long>(at) + 8);
        const uint8_t* data = &f[at + 8];
        if (PngWriter::Crc32({&f[at + 4], len + 4}) != U32(data + len)) {
            return {};
        }
        if (type == "IHDR") {
            width = static_cast<int>(U32(data));
            height = static_cast<int>(U32(data + 4));
        } else if (type == "IDAT") {
            z.insert(z.end(), data, data + len);
        }
        at += 12 + len;
    }
    std::vector<uint8_t> raw;
    size_t p = 2;
    for (bool last = false; !last && p + 5 <= z.size();) {
        last = z[p] & 1;
        size_t n = z[p + 1] | size_t(z[p + 2]) << 8;
        if (((z[p + 3] | size_t(z[p + 4]) << 8) ^ 0xFFFF) != n) {
            return {};
        }
        raw.insert(raw.end(), z.begin() + static_cast<long>(p) + 5, z.begin() + static_cast<long>(p + 5 + n));
        p += 5 + n;
    }
    if (p + 4 != z.size() || PngWriter::Adler32(raw) != U32(&z[p])) {
        return {};
    }
    std::vector<uint8_t> rgba;
    size_t row = static_cast<size_t>(width) * 4;
    for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
        const uint8_t* r = raw.data() + y * (row + 1);
        if (r[0] != 0) {
            return {};
        }
        rgba.insert(rgba.end(), r + 1, r + 1 + row);
    }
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
        const Color colours[] = {Color::red(), Color::FromBytes(40, 160, 255), Color::FromBytes(255, 170, 0),
                                 Color::FromBytes(60, 200, 90), Color::FromBytes(160, 70, 220)};
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().SetPosition({0, -0.6f, 2});
        floor->transform().SetLocalScale({12, 0.2f, 14});
        floor->AddComponent<MeshRenderer>(Mesh::Box(), Color::FromBytes(200, 190, 170));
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
    ~SdlScreenshot() override { SpriteSheet::Remove("Currencies"); }

    Sprite buttonSprite;
};

} // namespace

TEST(PngWriter, ChecksumsMatchTheirStandards) {
    const std::string iend = "IEND";
    EXPECT_EQ(PngWriter::Crc32({reinterpret_cast<const uint8_t*>(iend.data()), iend.size()}), 0xAE426082u);
    const std::string wiki = "Wikipedia";
    EXPECT_EQ(PngWriter::Adler32({reinterpret_cast<const uint8_t*>(wiki.data()), wiki.size()}), 0x11E60398u);
}

TEST(PngWriter, LargeImagesSpanSeveralStoredBlocks) {
    const int w = 300, h = 100; // 120 100 bytes of rows: two blocks
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < rgba.size(); ++i) {
        rgba[i] = static_cast<uint8_t>(i * 7);
    }
    std::vector<uint8_t> png = PngWriter::Encode(w, h, rgba);
    int dw = 0, dh = 0;
    EXPECT_EQ(DecodeStoredPng(png, dw, dh), rgba);
    EXPECT_EQ(dw, w);
    EXPECT_EQ(dh, h);
}

TEST_F(SdlScreenshot, SavesTheDrawnFrameAsPngOrBmpByName) {
    BuildScene();
    const std::string dir = ::testing::TempDir();
    const std::string png = dir + "stackserve_scene.png";
    const std::string bmp = dir + "stackserve_scene.bmp";
    backend->RequestScreenshot(png);
    Step();
    ASSERT_TRUE(backend->screenshotWritten());

    // Same frame again, this time kept in the back buffer to compare with.
    backend->DrawFrame();
    PixelBuffer px = backend->ReadPixels();
    int w = 0, h = 0;
    std::vector<uint8_t> decoded = DecodeStoredPng(ReadFile(png), w, h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_TRUE(decoded == px.rgba) << "the PNG holds the drawn frame";

    ASSERT_TRUE(backend->SaveScreenshot(bmp));
    SDL_Surface* loaded = SDL_LoadBMP(bmp.c_str());
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    const int probes[][2] = {{270, 160}, {270, 480}, {100, 850}};
    for (const auto& p : probes) {
        const uint8_t* q = pixels + (h - 1 - p[1]) * rgba->pitch + p[0] * 4;
        EXPECT_EQ((Rgba8{q[0], q[1], q[2], 255}), px.At(p[0], p[1]));
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    EXPECT_FALSE(backend->SaveScreenshot(dir + "stackserve_scene.jpg"));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "must end in .png or .bmp"));
    EXPECT_FALSE(backend->SaveScreenshot(dir + "no/such/dir/x.png"));
    std::remove(bmp.c_str());
    if (!std::getenv("STACKSERVE_KEEP_SCREENSHOT")) {
        std::remove(png.c_str());
    }
}
