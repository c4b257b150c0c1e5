#include "content/store/ProductIcons.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace content {

namespace {

engine::Sprite Icon(const std::string& name, engine::SpriteShape shape, engine::Color fill,
                    engine::Color outline) {
    engine::Sprite sprite(name, shape, fill);
    sprite.SetOutlineColor(outline);
    sprite.SetOutlineWidth(8.0f);
    sprite.SetCornerRadius(28.0f);
    sprite.SetSize({160, 160});
    return sprite;
}

} // namespace

void RegisterProductIcons() {
    using engine::Color;
    using engine::SpriteShape;
    const Color gold{0.94f, 0.76f, 0.20f, 1.0f};
    const Color goldEdge{0.62f, 0.45f, 0.05f, 1.0f};
    const Color gem{0.34f, 0.71f, 0.91f, 1.0f};
    const Color gemEdge{0.0f, 0.45f, 0.70f, 1.0f};
    const Color bundle{0.80f, 0.47f, 0.65f, 1.0f};
    const Color bundleEdge{0.55f, 0.25f, 0.42f, 1.0f};
    const Color grey{0.62f, 0.62f, 0.62f, 1.0f};
    const Color greyEdge{0.38f, 0.38f, 0.38f, 1.0f};

    const engine::Sprite icons[] = {
        Icon("ProductIcons/Currency/Coin", SpriteShape::Circle, gold, goldEdge),
        Icon("ProductIcons/Currency/Gem", SpriteShape::RoundedRectangle, gem, gemEdge),
        Icon("StoreIcons/CoinSack", SpriteShape::RoundedRectangle, gold, goldEdge),
        Icon("StoreIcons/GemChest", SpriteShape::Rectangle, gem, gemEdge),
        Icon("StoreIcons/StarterBundle", SpriteShape::RoundedRectangle, bundle, bundleEdge),
        Icon("StoreIcons/DailyOffer", SpriteShape::Circle, Color{0.0f, 0.62f, 0.45f, 1.0f},
             Color{0.0f, 0.40f, 0.29f, 1.0f}),
        Icon("StoreIcons/MegaPack", SpriteShape::Rectangle, grey, greyEdge),
    };
    for (const engine::Sprite& icon : icons) {
        engine::Resources::RegisterSprite(icon.name(), icon);
    }
}

} // namespace content
