/*
 * Builds the store screen's objects in code and registers the builders as templates: one for the
 * panel, and a container, a banner and a product card for each store category. The builders create
 * the visible tree and then hand its parts to the game's components through their public fields,
 * which is how StorePanel, StoreController and the product views get at them. Shared helpers make
 * labels, buttons and columns. Currency sprites are kept in a sheet of their own, which is filled
 * at registration or on the first lookup that misses.
 */
#include "content/store/StoreTemplates.h"

#include "content/store/CoinCounter.h"
#include "content/store/StoreStyle.h"
#include "content/ui/UIStyle.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/store/storescreen/BasicProductBanner.h"
#include "game/store/storescreen/BasicStoreCategoryContainer.h"
#include "game/store/storescreen/BasicStoreProduct.h"
#include "game/store/storescreen/StoreController.h"
#include "game/store/storescreen/StorePanel.h"

namespace content::store {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Outline and corner radius are fixed here, so the currency sprites differ only in shape and
// colours.
engine::Sprite Shape(const std::string& name, engine::SpriteShape shape, Color fill, Color edge) {
    engine::Sprite sprite(name, shape, fill);
    sprite.SetOutlineColor(edge);
    sprite.SetOutlineWidth(6);
    sprite.SetCornerRadius(18);
    return sprite;
}

// Makes the sprite once and afterwards returns the one in the sheet. The name alone is the key: a
// second call with the same name but another colour, radius or outline gets the first sprite back,
// so each look needs its own name.
const engine::Sprite* RoundedSprite(const std::string& name, Color fill, Color edge, float radius,
                                    float outline) {
    engine::SpriteSheet& sheet = engine::SpriteSheet::GetOrCreate("Store");
    if (const engine::Sprite* found = sheet.FindSprite(name)) {
        return found;
    }
    engine::Sprite sprite(name, engine::SpriteShape::RoundedRectangle, fill);
    sprite.SetCornerRadius(radius);
    sprite.SetOutlineWidth(outline);
    sprite.SetOutlineColor(edge);
    return &sheet.Add(std::move(sprite));
}

// Two kinds have a colour of their own; a type added later takes the default blue until it gets a
// case here.
Color BannerColor(ProductBlockType type) {
    switch (type) {
    case ProductBlockType::Currency:
        return Color::FromBytes(0xA8, 0x5F, 0x00);
    case ProductBlockType::Item:
        return Color::FromBytes(0x7B, 0x3F, 0x66);
    default:
        return Color::FromBytes(0x00, 0x5A, 0x8C);
    }
}

// The text is left unset: either the caller or the component that receives the pointer fills it
// in.
engine::Text* Label(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 position,
                    Vector2 size, float fontSize, Color color, engine::TextAnchor alignment) {
    GameObject* go = ui::Anchored(name, parent, anchor, position, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(alignment);
    return text;
}

// A big rounded button with a darker bottom edge; its label is a child.
engine::Button* RoundButton(const std::string& name, engine::Transform& parent, Vector2 anchor,
                            Vector2 position, Vector2 size, Color face, Color edge) {
    GameObject* go = ui::Anchored(name, parent, anchor, position, size);
    // Behind the whole face and 12 below it: a disabled, see-through face still reads as one.
    GameObject* shade = ui::Stretched("Edge", go->transform());
    // Growing by 12 adds 6 above and 6 below, and moving down by 6 turns that into 0 above and 12
    // below. The two numbers belong together: the shift is half the growth.
    shade->rectTransform()->SetSizeDelta({0, 12});
    shade->rectTransform()->SetAnchoredPosition({0, -6});
    auto* shadeImage = shade->AddComponent<engine::Image>();
    shadeImage->SetSprite(ui::UISprite("Rounded"));
    shadeImage->SetColor(edge);
    // Created after the shade, so it is drawn in front of it.
    GameObject* faceObject = ui::Stretched("Face", go->transform());
    auto* faceImage = faceObject->AddComponent<engine::Image>();
    faceImage->SetSprite(ui::UISprite("Rounded"));
    faceImage->SetColor(face);
    auto* button = go->AddComponent<engine::Button>();
    // The button's state colours act on the face only, and the edge keeps its own colour.
    button->SetTargetGraphic(faceImage);
    return button;
}

// A column that stacks its children from the top and takes their height.
engine::VerticalLayoutGroup* Column(GameObject& go, float spacing, engine::RectOffset padding = {}) {
    auto* layout = go.AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetPadding(padding);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The object's height follows its children, which is why the callers below can give a column a
    // height of 0.
    layout->SetFitHeight(true);
    return layout;
}

// Stretched across its parent's width, hanging from the top, height tall.
void FullWidth(GameObject& go, float inset, float height) {
    engine::RectTransform* rt = go.rectTransform();
    // With the anchors on both top corners, the width in the size delta is a difference from the
    // parent's width. An inset of 30 gives -60, so a parent 1080 wide yields 1020.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({-2 * inset, height});
    rt->SetAnchoredPosition({0, 0});
}

void BuildContainer(GameObject& root) {
    FullWidth(root, 30, 0);
    Column(root, 24);
    // A column inside a column: the inner one holds only the products, so whatever else is put
    // under the root is stacked apart from them, and the outer one grows as the inner one does.
    GameObject* products = GameObject::CreateUI("Products", &root.transform());
    FullWidth(*products, 0, 0);
    Column(*products, 24);
    auto* container = root.AddComponent<BasicStoreCategoryContainer>();
    // Points at the inner column and not at the root, so that content placed there joins the
    // products' stack.
    container->contentTransform = &products->transform();
}

void BuildBanner(GameObject& root, ProductBlockType type) {
    engine::RectTransform* rt = root.rectTransform();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    // As wide as a container in a 1080 wide screen: 1080 less 30 on each side. Unlike the product
    // card it does not stretch, so a change of the container's inset has to be repeated here.
    rt->SetSizeDelta({1020, 190});
    auto* plate = root.AddComponent<engine::Image>();
    plate->SetSprite(ui::UISprite("Rounded"));
    plate->SetColor(BannerColor(type));
    auto* banner = root.AddComponent<BasicProductBanner>();
    GameObject* title = ui::Stretched("Title", root.transform());
    // The title takes the upper 55 percent of the banner and the description the rest. Of the
    // height of 190 that is 104.5 and 85.5, less the margin of 20 each, which leaves 84.5 and 65.5
    // for the text.
    title->rectTransform()->SetAnchors({0, 0.45f}, {1, 1});
    title->rectTransform()->SetSizeDelta({-80, -20});
    banner->_title = title->AddComponent<engine::Text>();
    banner->_title->SetFontSize(68);
    banner->_title->SetBold(true);
    banner->_title->SetAlignment(engine::TextAnchor::MiddleLeft);
    GameObject* description = ui::Stretched("Description", root.transform());
    description->rectTransform()->SetAnchors({0, 0}, {1, 0.45f});
    description->rectTransform()->SetSizeDelta({-80, -20});
    banner->_description = description->AddComponent<engine::Text>();
    banner->_description->SetFontSize(42);
    banner->_description->SetColor({1, 1, 1, 0.85f});
    banner->_description->SetAlignment(engine::TextAnchor::UpperLeft);
}

void BuildProduct(GameObject& root) {
    FullWidth(root, 0, 260);
    auto* card = root.AddComponent<engine::Image>();
    // The cards share one sprite from the "Store" sheet, so altering it would alter each of them.
    card->SetSprite(RoundedSprite("Card", CardColor, CardEdge, 32, 5));
    auto* view = root.AddComponent<BasicStoreProduct>();

    GameObject* iconObject = ui::Anchored("Icon", root.transform(), {0, 0.5f}, {30, 0}, {160, 160});
    view->Icon = iconObject->AddComponent<engine::Image>();
    // On a card 1020 wide the texts run from 215 to 675 and the button begins at 690. A wider text
    // or button would make them overlap.
    view->NameText = Label("Name", root.transform(), {0, 1}, {215, -36}, {460, 80}, 48, InkColor,
                           engine::TextAnchor::MiddleLeft);
    view->NameText->SetBold(true);
    view->DescriptionText = Label("Description", root.transform(), {0, 1}, {215, -124}, {460, 110}, 36,
                                  MutedInk, engine::TextAnchor::UpperLeft);
    // Raised by 6 because the darker edge hangs 12 below the face: together they are 162 tall and
    // so sit centred on the card.
    engine::Button* buy =
        RoundButton("Buy", root.transform(), {1, 0.5f}, {-30, 6}, {300, 150}, BuyColor, BuyEdge);
    view->PurchaseButton = buy;
    GameObject* price = ui::Stretched("Price", buy->transform());
    // Keeps the price 15 away from the button's left and right sides.
    price->rectTransform()->SetSizeDelta({-30, 0});
    view->PriceText = price->AddComponent<engine::Text>();
    view->PriceText->SetFontSize(46);
    view->PriceText->SetBold(true);
    view->PriceText->SetAlignment(engine::TextAnchor::MiddleCenter);
}

void BuildPanel(GameObject& root) {
    root.rectTransform()->SetAnchors({0, 0}, {1, 1});
    root.rectTransform()->SetSizeDelta({0, 0});
    // Added before its parts exist; closeButton and storeController are filled in further down,
    // once those objects are built.
    auto* panel = root.AddComponent<StorePanel>();

    // The backdrop takes every press that no button takes, so nothing behind the store answers.
    GameObject* view = ui::Stretched("ScrollView", root.transform());
    // The view is shortened by the header and moved down by half of that, so only its top edge
    // changes. On a screen 1920 tall it becomes 1680 tall and its top lies 240 below the screen's.
    view->rectTransform()->SetSizeDelta({0, -HeaderHeight});
    view->rectTransform()->SetAnchoredPosition({0, -HeaderHeight / 2});
    auto* backdrop = view->AddComponent<engine::Image>();
    backdrop->SetColor(Backdrop);
    backdrop->SetRaycastTarget(true);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    GameObject* content = GameObject::CreateUI("Content", &view->transform());
    FullWidth(*content, 0, 0);
    Column(*content, 48, {0, 0, 40, 80});
    // The scroll view moves this object, and the controller is given the same one, so what is
    // added to it lengthens the column and with it the distance to scroll.
    scroll->SetContent(content->rectTransform());
    auto* controller = root.AddComponent<StoreController>();
    controller->contentTransform = content->rectTransform();
    panel->storeController = controller;

    // Drawn after the list, so the list scrolls under it.
    GameObject* header = ui::Anchored("Header", root.transform(), {0.5f, 1}, {0, 0}, {0, HeaderHeight});
    // Replaces the single anchor point with the full top edge. The size must be set again
    // afterwards, because a width of 0 now means as wide as the parent.
    header->rectTransform()->SetAnchors({0, 1}, {1, 1});
    header->rectTransform()->SetSizeDelta({0, HeaderHeight});
    auto* headerImage = header->AddComponent<engine::Image>();
    headerImage->SetColor(HeaderColor);
    // The backdrop ends below the header, so the header has to stop presses in its own area.
    headerImage->SetRaycastTarget(true);
    // Moved 90 to the right of the middle because the counter is wider than the close button. At a
    // width of 1080 the counter ends at 350, the title spans 460 to 800 and the button starts at
    // 890.
    engine::Text* title = Label("Title", header->transform(), {0.5f, 0.5f}, {90, 0}, {340, 120}, 76,
                                Color::white(), engine::TextAnchor::MiddleCenter);
    title->SetText("Store");
    title->SetBold(true);
    // No opening on tap here, since this counter is part of the store screen itself.
    AddCoinCounter(header->transform(), {0, 0.5f}, {30, 0}, false);
    engine::Button* close =
        RoundButton("Close", header->transform(), {1, 0.5f}, {-30, 6}, {160, 150}, CloseColor, CloseEdge);
    engine::Text* cross = Label("Label", close->transform(), {0.5f, 0.5f}, {0, 0}, {160, 150}, 72,
                                Color::white(), engine::TextAnchor::MiddleCenter);
    cross->SetText("X");
    cross->SetBold(true);
    panel->closeButton = close;
}

} // namespace

// Works before RegisterStoreTemplates has run: a miss fills the sheet and looks again. Both
// functions fetch the sheet by the same name, so the second lookup sees the sprites just added.
const engine::Sprite* CurrencySprite(const std::string& name) {
    engine::SpriteSheet& sheet = engine::SpriteSheet::GetOrCreate("Currencies");
    if (const engine::Sprite* found = sheet.FindSprite(name)) {
        return found;
    }
    RegisterCurrencySprites();
    return sheet.FindSprite(name);
}

void RegisterCurrencySprites() {
    engine::SpriteSheet& sheet = engine::SpriteSheet::GetOrCreate("Currencies");
    using engine::SpriteShape;
    // The names are the lookup keys of CurrencySprite; the coin counter, for one, asks for "Coin".
    const engine::Sprite sprites[] = {
        Shape("Coin", SpriteShape::Circle, Color::FromBytes(0xF0, 0xC2, 0x33),
              Color::FromBytes(0x9E, 0x72, 0x0D)),
        Shape("Gem", SpriteShape::RoundedRectangle, Color::FromBytes(0x56, 0xB4, 0xE9),
              Color::FromBytes(0x00, 0x72, 0xB2)),
        Shape("Dollar", SpriteShape::RoundedRectangle, Color::FromBytes(0x4C, 0xB8, 0x7A),
              Color::FromBytes(0x1E, 0x6E, 0x45)),
        Shape("Rewarded", SpriteShape::Circle, Color::FromBytes(0xCC, 0x79, 0xA7),
              Color::FromBytes(0x80, 0x3F, 0x66)),
        Shape("Energy", SpriteShape::RoundedRectangle, Color::FromBytes(0xF0, 0xE4, 0x42),
              Color::FromBytes(0x9A, 0x8E, 0x00)),
    };
    for (const engine::Sprite& sprite : sprites) {
        sheet.Add(sprite);
    }
}

// The pool id "Item_Store_Banner" becomes "Prefabs/Store/Item_Store_Banner". Registration builds
// its paths here too, so both sides change together.
std::string StorePrefabPath(const std::string& poolId) {
    return "Prefabs/Store/" + poolId;
}

void RegisterStoreTemplates() {
    RegisterCurrencySprites();
    engine::Resources::RegisterTemplate("UI/Overlay/" + std::string(UITypes::StorePanel), BuildPanel, true);
    for (ProductBlockType type : StoreCategoryTypes) {
        // The member's name is part of the path, so renaming a category type also renames its
        // three templates.
        const std::string name = MemberName(type);
        engine::Resources::RegisterTemplate(StorePrefabPath(name + "_Store_Content"), BuildContainer, true);
        // The type is captured by value, because the builder is kept and runs after this loop's
        // variable is gone. Only the banner needs it, for its colour.
        engine::Resources::RegisterTemplate(
            StorePrefabPath(name + "_Store_Banner"), [type](GameObject& root) { BuildBanner(root, type); },
            true);
        engine::Resources::RegisterTemplate(StorePrefabPath(name + "_Store_Product"), BuildProduct, true);
    }
}

} // namespace content::store
