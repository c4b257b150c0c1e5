// The four screens: "UI/Panel/IntroPanel", "UI/Panel/MainMenuPanel",
// "UI/Overlay/GamePlayPanel" and "UI/Panel/LevelEndPanel". Sizes are reference pixels of
// 1080 x 1920; every picture is a procedural sprite of the "UI" sheet.
#include "content/Palette.h"
#include "content/store/CoinCounter.h"
#include "content/ui/SettingsButtonWidget.h"
#include "content/ui/UIStyle.h"
#include "content/ui/UITemplates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CachedPicture.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/gameplay/orders/OrderTextController.h"
#include "game/ui/screens/GamePlayPanel.h"
#include "game/ui/screens/IntroPanel.h"
#include "game/ui/screens/LevelEndPanel.h"
#include "game/ui/screens/MainMenuPanel.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace content::ui {

namespace {

using engine::Color;
using engine::SpriteLayer;
using engine::SpriteShape;
using engine::Vector2;

// Fills the background of both the intro and the main menu, so a change here shows on both.
constexpr Color Backdrop = Color::FromBytes(0x1C, 0x3F, 0x63);
constexpr Color Ink = Color::FromBytes(0x3A, 0x24, 0x14);
constexpr Color Gold = Color::FromBytes(0xFF, 0xC8, 0x3D);
constexpr Color CaptionColor = Color::FromBytes(0xFF, 0xD8, 0x6B);
constexpr Color StartFace = Color::FromBytes(0x35, 0xB8, 0x5C);
constexpr Color StartEdge = Color::FromBytes(0x1E, 0x7A, 0x3A);
constexpr Color EndFace = Color::FromBytes(0xF5, 0x9E, 0x1B);
constexpr Color EndEdge = Color::FromBytes(0xB0, 0x68, 0x08);

// A sprite of the "UI" sheet, made by `make` on first use.
const engine::Sprite* Picture(const std::string& name, const std::function<void(engine::Sprite&)>& make) {
    // The name is the cache key and make runs just on the first request. Whatever make captures
    // must therefore show in the name, as in "WinEmoji" and "LoseEmoji"; two pictures sharing a
    // name would both come out as the first one made.
    engine::SpriteSheet& sheet = engine::SpriteSheet::GetOrCreate("UI");
    if (const engine::Sprite* found = sheet.FindSprite(name)) {
        return found;
    }
    // Sprites start as a circle, so a maker that wants another base shape has to set it, as Banner
    // does.
    engine::Sprite sprite(name, SpriteShape::Circle);
    make(sprite);
    // The local sprite is moved into the sheet, and the pointer returned is to the sheet's
    // element, not to the local that ends here.
    return &sheet.Add(std::move(sprite));
}

SpriteLayer Layer(SpriteShape shape, Color fill, Vector2 min, Vector2 max, float radius = 0.0f) {
    return {shape, fill, min, max, radius};
}

// A round face with two eyes; happy smiles, otherwise it frowns with a tear.
const engine::Sprite* Emoji(bool happy) {
    return Picture(happy ? "WinEmoji" : "LoseEmoji", [happy](engine::Sprite& s) {
        const Color face = happy ? Gold : Color::FromBytes(0x9C, 0xBE, 0xE0);
        s.SetFillColor(face);
        s.SetOutlineColor(Ink);
        s.SetOutlineWidth(10);
        // Mouth first: its cover is the face colour and must not hide the eyes.
        if (happy) {
            // The smile is what the cover leaves of an ink ellipse. At the centre the ink starts
            // at y 0.16 and the cover at 0.30, so a crescent 0.14 thick remains along the bottom,
            // its ends turned up.
            s.AddLayer(Layer(SpriteShape::Circle, Ink, {0.25f, 0.16f}, {0.75f, 0.56f}));
            s.AddLayer(Layer(SpriteShape::Circle, face, {0.22f, 0.30f}, {0.78f, 0.72f}));
            // The cheeks come after the cover, which reaches out to x 0.22 and would otherwise
            // paint over their inner edges at 0.26 and 0.74.
            s.AddLayer(Layer(SpriteShape::Circle, Color::FromBytes(0xF2, 0x8C, 0x6B), {0.12f, 0.40f},
                             {0.26f, 0.50f}));
            s.AddLayer(Layer(SpriteShape::Circle, Color::FromBytes(0xF2, 0x8C, 0x6B), {0.74f, 0.40f},
                             {0.88f, 0.50f}));
        } else {
            // Here the cover sits lower than the ink, so the top of the ellipse remains: at the
            // centre from y 0.40 to 0.48, an arch with its ends turned down.
            s.AddLayer(Layer(SpriteShape::Circle, Ink, {0.30f, 0.16f}, {0.70f, 0.48f}));
            s.AddLayer(Layer(SpriteShape::Circle, face, {0.26f, 0.05f}, {0.74f, 0.40f}));
        }
        s.AddLayer(Layer(SpriteShape::Circle, Ink, {0.29f, 0.55f}, {0.40f, 0.73f}));
        s.AddLayer(Layer(SpriteShape::Circle, Ink, {0.60f, 0.55f}, {0.71f, 0.73f}));
        if (!happy) {
            // The tear overlaps the outer lower edge of the right eye (x 0.70 against 0.71, y 0.56
            // against 0.55), so it is added after the eyes.
            s.AddLayer(Layer(SpriteShape::Circle, Color::FromBytes(0x2F, 0x8F, 0xE0), {0.70f, 0.42f},
                             {0.80f, 0.56f}));
        }
    });
}

// A ribbon: two darker tails behind a rounded face with a lighter band.
const engine::Sprite* Banner(bool win) {
    return Picture(win ? "WinBanner" : "LoseBanner", [win](engine::Sprite& s) {
        const Color face = win ? Color::FromBytes(0x2F, 0xAE, 0x5E) : Color::FromBytes(0xD6, 0x45, 0x3D);
        const Color tail = win ? Color::FromBytes(0x1F, 0x7A, 0x40) : Color::FromBytes(0x93, 0x2A, 0x24);
        const Color band = win ? Color::FromBytes(0x4F, 0xC8, 0x7A) : Color::FromBytes(0xE8, 0x6A, 0x5F);
        // The base is a clear rectangle, so the ribbon's outline comes from the layers alone.
        s.SetShape(SpriteShape::Rectangle);
        s.SetFillColor(Color::clear());
        // Both tails go in before the face, which spans x 0.07 to 0.93 and so hides their inner
        // ends. They start at y 0 and the face at 0.14, which leaves them hanging below it.
        s.AddLayer(Layer(SpriteShape::RoundedRectangle, tail, {0.0f, 0.0f}, {0.16f, 0.72f}, 0.12f));
        s.AddLayer(Layer(SpriteShape::RoundedRectangle, tail, {0.84f, 0.0f}, {1.0f, 0.72f}, 0.12f));
        s.AddLayer(Layer(SpriteShape::RoundedRectangle, face, {0.07f, 0.14f}, {0.93f, 1.0f}, 0.22f));
        s.AddLayer(Layer(SpriteShape::RoundedRectangle, band, {0.10f, 0.80f}, {0.90f, 0.92f}, 0.06f));
    });
}

// A stack of banknotes in the order colours, each with a lighter band, inside a round badge.
const engine::Sprite* MenuEmblem() {
    return Picture("MenuEmblem", [](engine::Sprite& s) {
        s.SetFillColor(Color::FromBytes(0xFF, 0xE3, 0x8A));
        s.SetOutlineColor(Color::FromBytes(0xE0, 0xA5, 0x2A));
        s.SetOutlineWidth(22);
        s.AddLayer(
            Layer(SpriteShape::Circle, Color::FromBytes(0xFF, 0xF1, 0xC2), {0.12f, 0.12f}, {0.88f, 0.88f}));
        const std::array<Color, 4> notes{palette::Green, palette::Blue, palette::Orange, palette::Red};
        for (std::size_t i = 0; i < notes.size(); ++i) {
            // Notes are 0.11 high at steps of 0.13, leaving gaps of 0.02. The last one, i = 3,
            // runs from y 0.63 to 0.74, still within the inner disc that ends at 0.88. Odd notes
            // shift right by 0.03 for an uneven stack; more notes or a larger step would soon
            // leave the badge.
            const float y = 0.24f + 0.13f * static_cast<float>(i);
            const float x = (i % 2 == 0) ? 0.0f : 0.03f;
            s.AddLayer(
                Layer(SpriteShape::RoundedRectangle, notes[i], {0.22f + x, y}, {0.78f + x, y + 0.11f}, 0.2f));
            // The band takes the same shift x as its note and keeps 0.035 clear above and below,
            // which leaves it 0.04 high.
            s.AddLayer(Layer(SpriteShape::RoundedRectangle, Color(1, 1, 1, 0.35f), {0.27f + x, y + 0.035f},
                             {0.73f + x, y + 0.075f}, 0.5f));
        }
    });
}

// Returns the image so that callers can keep it for a panel's fields or set more on it. Pictures
// that bring their own colours, such as the emblem and the plates, are passed white; plain shapes
// get their colour here.
engine::Image* Filled(engine::GameObject* go, Color color, const engine::Sprite* sprite = nullptr) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetSprite(sprite);
    return image;
}

void StretchRoot(engine::GameObject& root) {
    // Anchors on opposite corners with a zero size delta make the root exactly as large as its
    // parent.
    root.rectTransform()->SetAnchors({0, 0}, {1, 1});
    root.rectTransform()->SetSizeDelta({0, 0});
}

void BuildIntro(engine::GameObject& root) {
    StretchRoot(root);
    engine::Transform& t = root.transform();
    // It covers the scene while the game starts, and keeps presses from the screens below.
    Filled(Stretched("Background", t), Backdrop)->SetRaycastTarget(true);
    // Two faint discs share one centre. Where the smaller lies over the larger their whites add up
    // to about 1 - 0.94 * 0.93 = 0.126, so the glow is brighter in the middle.
    Filled(Anchored("GlowTop", t, {0.5f, 0.5f}, {0, 330}, {1300, 1300}), Color(1, 1, 1, 0.06f),
           UISprite("Circle"));
    Filled(Anchored("GlowInner", t, {0.5f, 0.5f}, {0, 330}, {820, 820}), Color(1, 1, 1, 0.07f),
           UISprite("Circle"));

    const std::array<Color, 5> notes{palette::Red, palette::Purple, palette::Orange, palette::Blue,
                                     palette::Green};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Centres climb from 160 to 160 + 4 * 78 = 472. With a height of 66 that leaves gaps of
        // 12, and the stack reaches from 127 to 505, close to the middle of the glow at 330.
        const float y = 160.0f + 78.0f * static_cast<float>(i);
        const float x = (i % 2 == 0) ? -14.0f : 14.0f;
        engine::GameObject* note = Anchored("Note" + std::to_string(i), t, {0.5f, 0.5f}, {x, y}, {460, 66});
        Filled(note, notes[i], UISprite("Rounded"));
        // A child of the note, so it follows the note's sideways offset without repeating it.
        Filled(Anchored("Band", note->transform(), {0.5f, 0.5f}, {0, 0}, {380, 18}), Color(1, 1, 1, 0.35f),
               UISprite("Pill"));
    }

    engine::GameObject* title = Anchored("Title", t, {0.5f, 0.5f}, {0, -190}, {1000, 420});
    Label("TitleText", title->transform(), "STACK\nSERVE", TitleTextSize, true, Gold);
    engine::GameObject* tagline = Anchored("Tagline", t, {0.5f, 0.5f}, {0, -470}, {1000, 90});
    Label("TaglineText", tagline->transform(), "Serve every customer!", BodyTextSize, false,
          Color(1, 1, 1, 0.85f));
    root.AddComponent<IntroPanel>();
}

void BuildMainMenu(engine::GameObject& root) {
    StretchRoot(root);
    engine::Transform& t = root.transform();
    // The component is added first and its fields are filled as the parts are made; a part left
    // out here would leave its field unset.
    auto* menu = root.AddComponent<MainMenuPanel>();
    // Opaque: nothing of the board waiting behind shows through; it fades with the start.
    menu->bg = Filled(Stretched("Background", t), Backdrop);
    menu->bg->SetRaycastTarget(true);
    menu->bg2 =
        Filled(Anchored("Emblem", t, {0.5f, 0.5f}, {0, 260}, {760, 760}), Color::white(), MenuEmblem());
    ButtonParts start = MakeButton("StartButton", t, {0.5f, 0.5f}, {0, -520}, {760, 210}, StartFace,
                                   StartEdge, "Start Level 1");
    // Button and label come from the same MakeButton call, so the text handed to the panel is the
    // one on the button it handles.
    menu->_startButton = start.button;
    menu->_buttonText = start.label;
}

void BuildGamePlay(engine::GameObject& root) {
    StretchRoot(root);
    engine::Transform& t = root.transform();
    // Offsets are from the top edge with y upwards, so lower means more negative. The sizes below
    // feed both the placing and the check against OverlayDepth.
    constexpr float BadgeTop = -40.0f;
    constexpr Vector2 BadgeSize{340, 180};
    constexpr float CounterGap = 16.0f;
    constexpr Vector2 CounterSize{760, 96};
    // Adds up the depth from the top edge to the bottom of the counter: 40 + 180 + 16 + 96 = 332.
    // Changing any of these values stops the build until OverlayDepth agrees.
    static_assert(-(BadgeTop - BadgeSize.y - CounterGap - CounterSize.y) == OverlayDepth,
                  "the camera frames the scene below these plates");

    // Shown from the first level text on; the counter's plate belongs to it.
    engine::GameObject* badge = Anchored("LevelBadge", t, {0.5f, 1}, {0, BadgeTop}, BadgeSize);
    Filled(badge, Color::white(), UISprite("Plate"));
    engine::GameObject* caption = Anchored("Caption", badge->transform(), {0.5f, 1}, {0, -18}, {300, 50});
    Label("CaptionText", caption->transform(), "LEVEL", 42, true, CaptionColor);
    engine::GameObject* number = Anchored("LevelNumber", badge->transform(), {0.5f, 0}, {0, 12}, {300, 104});
    auto* levelText = number->AddComponent<engine::Text>();
    levelText->SetFontSize(92);
    levelText->SetBold(true);
    levelText->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The plate hangs from the badge's bottom edge with its pivot at its own top, so it starts
    // CounterGap below the badge. As a child of the badge it is hidden and shown with it.
    engine::GameObject* plate =
        Anchored("CounterPlate", badge->transform(), {0.5f, 0}, {0, -CounterGap}, CounterSize);
    plate->rectTransform()->SetPivot({0.5f, 1});
    Filled(plate, Color::white(), UISprite("Plate"));
    badge->SetActive(false);

    // Always active, so that it counts every level's orders; empty until the first level.
    engine::GameObject* counter =
        Anchored("RemainingCustomers", t, {0.5f, 1}, {0, BadgeTop - BadgeSize.y - CounterGap}, CounterSize);
    counter->rectTransform()->SetPivot({0.5f, 1});
    auto* counterText = counter->AddComponent<engine::Text>();
    counterText->SetFontSize(44);
    counterText->SetBold(true);
    counterText->SetAlignment(engine::TextAnchor::MiddleCenter);
    counter->AddComponent<OrderTextController>();

    // The gear takes the top left because the coin counter is anchored at {1, 1}, the top right;
    // swapping one means swapping the other.
    AttachSettingsButton(*root.rectTransform(), ScreenCorner::TopLeft);
    // A tap on the coins opens the store.
    store::AddCoinCounter(root.transform(), {1, 1}, {-30, -30});

    // Takes the level text built above, which sits inside the badge that starts out inactive.
    auto* panel = root.AddComponent<GamePlayPanel>();
    panel->_levelText = levelText;
}

void BuildLevelEnd(engine::GameObject& root) {
    StretchRoot(root);
    engine::Transform& t = root.transform();
    // Dims what lies behind instead of hiding it, yet still takes the presses meant for it.
    Filled(Stretched("Backdrop", t), Color(0, 0, 0, 0.62f))->SetRaycastTarget(true);
    Filled(Anchored("Card", t, {0.5f, 0.5f}, {0, -100}, {920, 1080}), Color::white(), UISprite("Plate"));

    // Gold rays after a win; after a loss only a faint cool shade behind the sad face.
    constexpr Color WinGlow(1, 0.87f, 0.38f, 0.44f);
    constexpr Color LoseGlow(0.42f, 0.52f, 0.68f, 0.06f);
    // Gathers the halo and the 12 rays, 13 images in all, so that the panel can recolour the glow
    // as a whole for a win or a loss.
    std::vector<engine::Image*> glowImages;
    // Its own size hardly matters, since the children are anchored to its centre with sizes of
    // their own. It shares the position {0, 90} with the emoji, so the rays turn about the face.
    engine::GameObject* glow = Anchored("Glow", t, {0.5f, 0.5f}, {0, 90}, {10, 10});
    // The halo and rays only turn together: drawn once, then turned as one picture.
    glow->AddComponent<engine::CachedPicture>();
    glowImages.push_back(Filled(Anchored("Halo", glow->transform(), {0.5f, 0.5f}, {0, 0}, {540, 540}),
                                WinGlow, UISprite("Circle")));
    constexpr int Rays = 12;
    for (int i = 0; i < Rays; ++i) {
        engine::GameObject* ray =
            Anchored("Ray" + std::to_string(i), glow->transform(), {0.5f, 0.5f}, {0, 0}, {70, 800});
        // Each pill passes through the centre and shows as two opposite rays, so half a turn is
        // enough: steps of 180 / 12 = 15 degrees, from 0 to 165, give 24 evenly spaced rays. A
        // full turn would lay pills on top of each other.
        ray->transform().SetLocalEulerAngles({0, 0, 180.0f / Rays * static_cast<float>(i)});
        glowImages.push_back(Filled(ray, WinGlow, UISprite("Pill")));
    }

    engine::GameObject* emoji = Anchored("Emoji", t, {0.5f, 0.5f}, {0, 90}, {380, 380});
    // Emoji, banner, caption and glow all start in their winning form; the losing pictures and
    // glow colour are handed to the panel below.
    engine::Image* emojiImage = Filled(emoji, Color::white(), Emoji(true));

    engine::GameObject* banner = Anchored("Banner", t, {0.5f, 0.5f}, {0, 440}, {980, 230});
    engine::Image* bannerImage = Filled(banner, Color::white(), Banner(true));
    // The ribbon's face covers 0.86 of the banner's 980, about 843, so a label 820 wide stays off
    // the tails.
    engine::GameObject* bannerLabel =
        Anchored("BannerLabel", banner->transform(), {0.5f, 0}, {0, 40}, {820, 180});
    engine::Text* bannerText = Label("BannerText", bannerLabel->transform(), "Level Completed!", 74, true);

    ButtonParts button =
        MakeButton("LevelEndButton", t, {0.5f, 0.5f}, {0, -450}, {640, 200}, EndFace, EndEdge, "Continue");

    auto* panel = root.AddComponent<LevelEndPanel>();
    panel->levelEndButton = button.button;
    panel->buttonText = button.label;
    panel->bannerImage = bannerImage;
    // Asks for the same sprite again and gets it from the sheet by name, so this is the picture
    // bannerImage already shows.
    panel->winBanner = Banner(true);
    panel->loseBanner = Banner(false);
    panel->bannerText = bannerText;
    panel->emojiImage = emojiImage;
    panel->winEmoji = Emoji(true);
    panel->loseEmoji = Emoji(false);
    panel->glowTransform = &glow->transform();
    // The list is moved, so glowImages must not be used after this.
    panel->glowImages = std::move(glowImages);
    panel->winGlowColor = WinGlow;
    panel->loseGlowColor = LoseGlow;
}

} // namespace

void RegisterScreenTemplates() {
    // The builders are passed as functions and not run here. The names come from UITypes, so each
    // path follows a change of name there; the folder in front is spelled out.
    engine::Resources::RegisterTemplate("UI/Panel/" + std::string(UITypes::IntroPanel), BuildIntro, true);
    engine::Resources::RegisterTemplate("UI/Panel/" + std::string(UITypes::MainMenuPanel), BuildMainMenu,
                                        true);
    engine::Resources::RegisterTemplate("UI/Overlay/" + std::string(UITypes::GamePlayPanel), BuildGamePlay,
                                        true);
    engine::Resources::RegisterTemplate("UI/Panel/" + std::string(UITypes::LevelEndPanel), BuildLevelEnd,
                                        true);
}

} // namespace content::ui
