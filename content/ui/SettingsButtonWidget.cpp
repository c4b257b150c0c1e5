/*
 * Builds the settings gear with its folding bar and two toggles, then hands every part to one
 * SettingsButton component. AttachSettingsButton lays the parts out from the bar's corner end,
 * mirroring offsets for the right corner, and connects the clicks last, once the component exists.
 * The round pictures, the bar and the phone outline live in the shared "UI" sheet under fixed
 * names, so further widgets reuse them.
 */
#include "content/ui/SettingsButtonWidget.h"

#include "content/Palette.h"
#include "content/ui/UIStyle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "game/ui/settings/SettingsButton.h"

#include <string>

namespace content::ui {

namespace {

// The bar is as high as it is wide when closed, so with a corner radius of half its height it
// closes to a circle.
constexpr float Height = SettingsButton::ClosedWidth;
constexpr float Margin = 36.0f;
constexpr float GearSize = 96.0f;
constexpr float ToggleSize = 76.0f;
// Centres along the bar, measured from the corner's side.
constexpr float GearCentre = Height * 0.5f;
// Leaves equal gaps between the three discs: the gear ends at 60 + 48 = 108, haptic spans 155 ± 38
// = 117 to 193, and sound starts at 240 - 38 = 202, so both gaps are 9. Changing a size or a bar
// width calls for a new value.
constexpr float HapticCentre = 155.0f;
// The centre of the open bar's rounded far end: 300 - 60 = 240.
constexpr float SoundCentre = SettingsButton::OpenWidth - Height * 0.5f;

const engine::Color Icon = engine::Color::white();
// The gear glyph lies on a light disc, so it takes the plate's colour, with alpha raised to 1.
const engine::Color GearIcon{PlateColor.r, PlateColor.g, PlateColor.b, 1.0f};

const engine::Sprite* Circle(const std::string& name, engine::Color fill, engine::Color outline,
                             float outlineWidth) {
    engine::SpriteSheet& sheet = engine::SpriteSheet::GetOrCreate("UI");
    // A name already in the sheet wins: the colours and outline passed with it are then ignored,
    // so a new look needs a new name.
    if (const engine::Sprite* found = sheet.FindSprite(name)) {
        return found;
    }
    engine::Sprite sprite(name, engine::SpriteShape::Circle, fill);
    sprite.SetOutlineColor(outline);
    sprite.SetOutlineWidth(outlineWidth);
    return &sheet.Add(std::move(sprite));
}

const engine::Sprite* Pill() {
    engine::SpriteSheet& sheet = engine::SpriteSheet::GetOrCreate("UI");
    if (const engine::Sprite* found = sheet.FindSprite("SettingsBar")) {
        return found;
    }
    engine::Sprite sprite("SettingsBar", engine::SpriteShape::RoundedRectangle, PlateColor);
    sprite.SetCornerRadius(Height * 0.5f);
    sprite.SetOutlineWidth(4);
    sprite.SetOutlineColor(PlateEdge);
    return &sheet.Add(std::move(sprite));
}

// On is a filled green disc, off a hollow grey one: apart in lightness as well as hue.
const engine::Sprite* ToggleOn() {
    return Circle("ToggleOn", palette::Green, engine::Color::white(), 4);
}
const engine::Sprite* ToggleOff() {
    return Circle("ToggleOff", {0.22f, 0.24f, 0.28f, 1}, {0.55f, 0.57f, 0.6f, 1}, 4);
}

engine::Text* Glyph(engine::Transform& parent, const char* glyph, float size, engine::Color color) {
    engine::GameObject* go = Stretched("Icon", parent);
    auto* text = go->AddComponent<engine::Text>();
    text->SetText(glyph);
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

engine::Image* Bar(engine::Transform& parent, const std::string& name, engine::Vector2 centre,
                   engine::Vector2 size) {
    engine::GameObject* go = Anchored(name, parent, {0.5f, 0.5f}, centre, size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(UISprite("Rounded"));
    image->SetColor(Icon);
    return image;
}

// A phone with a shake mark on each side.
void HapticIcon(engine::Transform& parent) {
    engine::GameObject* phone = Anchored("Phone", parent, {0.5f, 0.5f}, {0, 0}, {24, 38});
    engine::Sprite outline("PhoneOutline", engine::SpriteShape::RoundedRectangle, engine::Color::clear());
    outline.SetCornerRadius(6);
    outline.SetOutlineWidth(5);
    outline.SetOutlineColor(Icon);
    engine::SpriteSheet& sheet = engine::SpriteSheet::GetOrCreate("UI");
    const engine::Sprite* sprite = sheet.FindSprite("PhoneOutline");
    // The outline is built on every call but moved into the sheet just when the name is not there
    // yet; otherwise the local copy is dropped.
    phone->AddComponent<engine::Image>()->SetSprite(sprite ? sprite : &sheet.Add(std::move(outline)));
    // Mirrors two marks about the phone: the nearer at 20 is 20 high, the farther at 27 is 12
    // high, so the shake fades outwards.
    for (float side : {-1.0f, 1.0f}) {
        Bar(parent, "Shake", {side * 20, 0}, {5, 20});
        Bar(parent, "Shake", {side * 27, 0}, {5, 12});
    }
}

// Both parts are needed by the caller: the button for its click, the image for swapping the on and
// off pictures.
struct Toggle {
    engine::Button* button;
    engine::Image* image;
};

Toggle MakeToggle(engine::Transform& root, const std::string& name, engine::Vector2 anchor, float x) {
    engine::GameObject* go = Anchored(name, root, anchor, {x, 0}, {ToggleSize, ToggleSize});
    engine::RectTransform* rt = go->rectTransform();
    // With a centred pivot x is the toggle's centre, which is how HapticCentre and SoundCentre are
    // measured.
    rt->SetPivot({0.5f, 0.5f});
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(ToggleOn());
    return {go->AddComponent<engine::Button>(), image};
}

} // namespace

SettingsButton* AttachSettingsButton(engine::RectTransform& parent, ScreenCorner corner) {
    const bool left = corner == ScreenCorner::TopLeft;
    // Offsets along the bar are multiplied by side, so they point away from the corner: haptic
    // lies at +155 on the left and -155 on the right.
    const float side = left ? 1.0f : -1.0f;
    const engine::Vector2 cornerAnchor{left ? 0.0f : 1.0f, 1.0f};
    // The bar's end at the corner, vertically centred.
    const engine::Vector2 endAnchor{left ? 0.0f : 1.0f, 0.5f};

    engine::GameObject* root =
        Anchored("SettingsButton", parent, cornerAnchor, {side * Margin, -Margin}, {Height, Height});
    engine::Transform& rt = root->transform();

    // The bar is a child apart from the buttons, so its rect, given to settingsImage below, can
    // change width without resizing them.
    engine::GameObject* bar = Anchored("SettingsImage", rt, endAnchor, {0, 0}, {Height, Height});
    bar->AddComponent<engine::Image>()->SetSprite(Pill());

    Toggle haptic = MakeToggle(rt, "HapticButton", endAnchor, side * HapticCentre);
    HapticIcon(haptic.button->transform());
    Toggle sound = MakeToggle(rt, "SoundButton", endAnchor, side * SoundCentre);
    Glyph(sound.button->transform(), "\u266A", 60, Icon);

    engine::GameObject* gear =
        Anchored("SettingButton", rt, endAnchor, {side * GearCentre, 0}, {GearSize, GearSize});
    gear->rectTransform()->SetPivot({0.5f, 0.5f});
    // Its sprite is set further down, once settingNormal has been made.
    auto* gearImage = gear->AddComponent<engine::Image>();
    Glyph(gear->transform(), "\u2699", 84, GearIcon);

    auto* settings = root->AddComponent<SettingsButton>();
    settings->settingsButton = gear->AddComponent<engine::Button>();
    settings->hapticButton = haptic.button;
    settings->hapticImage = haptic.image;
    // Both toggles use the same two pictures; what tells them apart is the icon placed on top.
    settings->hapticOn = ToggleOn();
    settings->hapticOff = ToggleOff();
    settings->soundButton = sound.button;
    settings->soundImage = sound.image;
    settings->soundOn = ToggleOn();
    settings->soundOff = ToggleOff();
    settings->settingImage = gearImage;
    // An outline width of 0 leaves the resting gear a plain white disc.
    settings->settingNormal = Circle("GearNormal", engine::Color::white(), PlateEdge, 0);
    settings->settingTouched = Circle("GearTouched", palette::Yellow, engine::Color::white(), 4);
    settings->settingsImage = bar->rectTransform();
    gearImage->SetSprite(settings->settingNormal);

    using Click = engine::Delegate<void()>;
    // The three delegates hold a plain pointer to the component on the root, of which the buttons
    // are children.
    settings->settingsButton->onClick.Add(Click::Bind<&SettingsButton::OnSettingsButtonClick>(settings));
    haptic.button->onClick.Add(Click::Bind<&SettingsButton::OnHapticButtonClick>(settings));
    sound.button->onClick.Add(Click::Bind<&SettingsButton::OnSoundButtonClick>(settings));
    return settings;
}

} // namespace content::ui
