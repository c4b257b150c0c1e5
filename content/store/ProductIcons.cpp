/*
 * Draws the store's icons in code, each as a stack of flat coloured shapes on a transparent
 * square, and registers them as resources. Small helpers add a layer, a coin or a gem to a sprite,
 * and the icon functions combine them. Coordinates are fractions of the picture, with y growing
 * upwards, and later layers cover earlier ones, so the order of calls decides what is visible.
 * Depth comes from painting a dark shape first and a slightly smaller, lighter one over it.
 */
#include "content/store/ProductIcons.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <string>

namespace content {

namespace {

using engine::Color;
using engine::SpriteLayer;
using engine::SpriteShape;
using engine::Vector2;

// Most colours come in pairs, a face and a darker shade of it for the rim, so change both together
// to keep the outline readable.
constexpr Color Gold{0.94f, 0.76f, 0.20f, 1.0f};
constexpr Color GoldEdge{0.62f, 0.45f, 0.05f, 1.0f};
constexpr Color GoldLight{1.0f, 0.90f, 0.52f, 1.0f};
constexpr Color GemBlue{0.34f, 0.71f, 0.91f, 1.0f};
constexpr Color GemDeep{0.0f, 0.45f, 0.70f, 1.0f};
constexpr Color GemLight{0.78f, 0.93f, 1.0f, 1.0f};
constexpr Color Sack{0.72f, 0.53f, 0.33f, 1.0f};
constexpr Color SackDark{0.48f, 0.33f, 0.18f, 1.0f};
constexpr Color Wood{0.62f, 0.40f, 0.22f, 1.0f};
constexpr Color WoodDark{0.42f, 0.26f, 0.13f, 1.0f};
constexpr Color Gift{0.80f, 0.47f, 0.65f, 1.0f};
constexpr Color GiftDark{0.55f, 0.25f, 0.42f, 1.0f};
constexpr Color Ribbon{0.96f, 0.86f, 0.36f, 1.0f};
constexpr Color Paper{0.98f, 0.97f, 0.93f, 1.0f};
constexpr Color PaperEdge{0.55f, 0.55f, 0.52f, 1.0f};
constexpr Color OfferGreen{0.0f, 0.62f, 0.45f, 1.0f};
// Partly transparent, so the colour below shows through the highlight.
constexpr Color Shine{1, 1, 1, 0.55f};

// A picture on a clear square of 160 x 160, built from layers.
engine::Sprite Picture(const std::string& name) {
    // The base rectangle is clear, so only the layers show. The name is more than a label:
    // RegisterProductIcons uses it as the resource key.
    engine::Sprite sprite(name, SpriteShape::Rectangle, Color::clear());
    sprite.SetSize({160, 160});
    return sprite;
}

// min and max are the lower left and upper right corners, as fractions of the whole picture and
// not of a part being drawn.
void Add(engine::Sprite& s, SpriteShape shape, Color fill, Vector2 min, Vector2 max, float radius = 0.0f) {
    s.AddLayer(SpriteLayer{shape, fill, min, max, radius});
}

// A coin seen from the front, in the square from min to max: a dark rim, the face, a
// raised inner ring and a shine.
void AddCoin(engine::Sprite& s, Vector2 min, Vector2 max) {
    const Vector2 size = max - min;
    // Maps a fraction of the coin's own square to the picture, so that one drawing serves each
    // size. For the sack's coin, from {0.28, 0.14} to {0.72, 0.58}, at(0.5, 0.5) is {0.50, 0.36}.
    auto at = [&](float x, float y) { return Vector2{min.x + size.x * x, min.y + size.y * y}; };
    Add(s, SpriteShape::Circle, GoldEdge, min, max);
    Add(s, SpriteShape::Circle, Gold, at(0.07f, 0.07f), at(0.93f, 0.93f));
    Add(s, SpriteShape::Circle, GoldEdge, at(0.22f, 0.22f), at(0.78f, 0.78f));
    Add(s, SpriteShape::Circle, GoldLight, at(0.27f, 0.27f), at(0.73f, 0.73f));
    Add(s, SpriteShape::RoundedRectangle, GoldEdge, at(0.44f, 0.34f), at(0.56f, 0.66f), 0.5f);
    Add(s, SpriteShape::Circle, Shine, at(0.20f, 0.62f), at(0.34f, 0.76f));
}

// A cut gem: a crown from its flat table out to the wide girdle, then the pavilion down to
// its point, built of thin slices, with a deeper edge and a lighter facet on the left.
void AddGem(engine::Sprite& s, Vector2 min, Vector2 max) {
    const Vector2 size = max - min;
    // Girdle is the height of the widest place, Table the width of the flat top, both as fractions
    // of the gem's box.
    constexpr float Girdle = 0.64f, Table = 0.56f;
    // Half the gem's width at height y (0 at the point, 1 at the table).
    auto half = [](float y) {
        // Two straight lines that meet at the girdle. Going up, y = 0.32 gives 0.25, y = 0.64
        // gives 0.5, y = 0.82 gives 0.39 and y = 1 gives 0.28, half of Table.
        return y >= Girdle ? 0.5f - (0.5f - Table * 0.5f) * (y - Girdle) / (1.0f - Girdle)
                           : 0.5f * y / Girdle;
    };
    // More slices make smoother slanted sides, but each one is a layer of its own: a gem takes 55
    // layers with 24 slices, and the chest draws three gems.
    constexpr int Slices = 24;
    // Pass 0 paints the whole outline in the deep colour, pass 1 the blue body inset within it,
    // pass 2 the light facet. Each pass must be complete before the next, as it is painted over
    // the one before.
    for (int layer = 0; layer < 3; ++layer) {
        const float inset = layer == 0 ? 0.0f : 0.06f;
        const Color fill = layer == 0 ? GemDeep : (layer == 1 ? GemBlue : GemLight);
        for (int i = 0; i < Slices; ++i) {
            const float y0 = static_cast<float>(i) / Slices, y1 = static_cast<float>(i + 1) / Slices;
            // Leaves the deep colour showing at the point and the table. With an inset of 0.06 the
            // limits are 0.096 and 0.94, which drop the lowest three and the top two of the 24
            // slices.
            if (layer > 0 && (y0 < inset * 1.6f || y1 > 1.0f - inset)) {
                continue;
            }
            // The narrower end of the slice sets its width, so the rectangle does not stick out of
            // the slanted outline. Near the point the inset could exceed the half width, hence the
            // clamp to 0.
            float w = std::max(0.0f, std::min(half(y0), half(y1)) - inset);
            float left = 0.5f - w, right = 0.5f + w;
            if (layer == 2) {
                // The lit facet: a band on the left of the crown and the upper pavilion.
                if (y0 < 0.40f) {
                    continue;
                }
                // right has to be worked out before left moves, since both start from the old left
                // edge. With w = 0.4 the slice starts at 0.1, and the band runs from 0.148 to
                // 0.28.
                right = left + w * 0.45f;
                left += w * 0.12f;
            }
            // Drops empty slices, such as the lowest one of pass 0, whose half width at the point
            // is 0.
            if (right <= left) {
                continue;
            }
            Add(s, SpriteShape::Rectangle, fill, {min.x + size.x * left, min.y + size.y * y0},
                {min.x + size.x * right, min.y + size.y * y1});
        }
    }
    // The girdle line goes on last, so that it crosses the body and the facet. It stops 0.06 short
    // of each side.
    Add(s, SpriteShape::Rectangle, GemDeep, {min.x + size.x * 0.06f, min.y + size.y * (Girdle - 0.015f)},
        {min.x + size.x * 0.94f, min.y + size.y * (Girdle + 0.015f)});
}

engine::Sprite CoinIcon() {
    engine::Sprite s = Picture("ProductIcons/Currency/Coin");
    AddCoin(s, {0.04f, 0.04f}, {0.96f, 0.96f});
    return s;
}

engine::Sprite GemIcon() {
    engine::Sprite s = Picture("ProductIcons/Currency/Gem");
    AddGem(s, {0.06f, 0.08f}, {0.94f, 0.92f});
    return s;
}

// A tied sack with a coin on its front.
engine::Sprite CoinSackIcon() {
    engine::Sprite s = Picture("StoreIcons/CoinSack");
    Add(s, SpriteShape::Circle, SackDark, {0.06f, 0.02f}, {0.94f, 0.76f});
    Add(s, SpriteShape::Circle, Sack, {0.10f, 0.06f}, {0.90f, 0.72f});
    Add(s, SpriteShape::RoundedRectangle, SackDark, {0.34f, 0.66f}, {0.66f, 0.84f}, 0.3f);
    Add(s, SpriteShape::RoundedRectangle, Sack, {0.38f, 0.68f}, {0.62f, 0.82f}, 0.3f);
    // The gathered top is drawn over the neck, and the tie after both, so that it covers the place
    // where they meet.
    Add(s, SpriteShape::Circle, SackDark, {0.26f, 0.78f}, {0.74f, 0.99f});
    Add(s, SpriteShape::Circle, Sack, {0.30f, 0.81f}, {0.70f, 0.96f});
    Add(s, SpriteShape::RoundedRectangle, GoldEdge, {0.28f, 0.70f}, {0.72f, 0.77f}, 0.5f);
    AddCoin(s, {0.28f, 0.14f}, {0.72f, 0.58f});
    return s;
}

// An open chest of wood with gems heaped above its rim.
engine::Sprite GemChestIcon() {
    engine::Sprite s = Picture("StoreIcons/GemChest");
    // The gems go in before the chest, whose front reaches up to 0.62 and hides their lower parts.
    // The middle gem follows the side ones because it overlaps them and should stand in front.
    AddGem(s, {0.12f, 0.50f}, {0.46f, 0.86f});
    AddGem(s, {0.54f, 0.50f}, {0.88f, 0.86f});
    AddGem(s, {0.30f, 0.58f}, {0.70f, 0.98f});
    Add(s, SpriteShape::RoundedRectangle, WoodDark, {0.04f, 0.04f}, {0.96f, 0.62f}, 0.12f);
    Add(s, SpriteShape::RoundedRectangle, Wood, {0.08f, 0.08f}, {0.92f, 0.50f}, 0.10f);
    Add(s, SpriteShape::RoundedRectangle, WoodDark, {0.08f, 0.30f}, {0.92f, 0.34f});
    Add(s, SpriteShape::RoundedRectangle, GoldEdge, {0.16f, 0.04f}, {0.24f, 0.62f});
    Add(s, SpriteShape::RoundedRectangle, GoldEdge, {0.76f, 0.04f}, {0.84f, 0.62f});
    Add(s, SpriteShape::RoundedRectangle, GoldEdge, {0.40f, 0.24f}, {0.60f, 0.50f}, 0.2f);
    Add(s, SpriteShape::RoundedRectangle, Gold, {0.43f, 0.27f}, {0.57f, 0.47f}, 0.2f);
    Add(s, SpriteShape::Circle, GoldEdge, {0.47f, 0.33f}, {0.53f, 0.40f});
    return s;
}

// A wrapped gift: box, lid, ribbon and bow.
engine::Sprite StarterBundleIcon() {
    engine::Sprite s = Picture("StoreIcons/StarterBundle");
    // The loops of the bow come first, so the lid, up to 0.74, covers their lower ends. The knot
    // is drawn at the very end, over the loops and the ribbon.
    Add(s, SpriteShape::Circle, GiftDark, {0.20f, 0.66f}, {0.52f, 0.96f});
    Add(s, SpriteShape::Circle, GiftDark, {0.48f, 0.66f}, {0.80f, 0.96f});
    Add(s, SpriteShape::Circle, Ribbon, {0.25f, 0.70f}, {0.49f, 0.91f});
    Add(s, SpriteShape::Circle, Ribbon, {0.51f, 0.70f}, {0.75f, 0.91f});
    Add(s, SpriteShape::RoundedRectangle, GiftDark, {0.10f, 0.04f}, {0.90f, 0.60f}, 0.08f);
    Add(s, SpriteShape::RoundedRectangle, Gift, {0.14f, 0.08f}, {0.86f, 0.54f}, 0.06f);
    Add(s, SpriteShape::RoundedRectangle, GiftDark, {0.04f, 0.52f}, {0.96f, 0.74f}, 0.12f);
    Add(s, SpriteShape::RoundedRectangle, Gift, {0.08f, 0.56f}, {0.92f, 0.70f}, 0.10f);
    // One strip for box and lid together, so it must follow both.
    Add(s, SpriteShape::Rectangle, Ribbon, {0.43f, 0.08f}, {0.57f, 0.72f});
    Add(s, SpriteShape::Circle, GiftDark, {0.40f, 0.68f}, {0.60f, 0.86f});
    Add(s, SpriteShape::Circle, Ribbon, {0.43f, 0.71f}, {0.57f, 0.83f});
    return s;
}

// A day's page of a calendar with a coin on it: today's offer.
engine::Sprite DailyOfferIcon() {
    engine::Sprite s = Picture("StoreIcons/DailyOffer");
    Add(s, SpriteShape::RoundedRectangle, PaperEdge, {0.06f, 0.04f}, {0.94f, 0.88f}, 0.14f);
    Add(s, SpriteShape::RoundedRectangle, Paper, {0.10f, 0.08f}, {0.90f, 0.84f}, 0.12f);
    Add(s, SpriteShape::RoundedRectangle, OfferGreen, {0.10f, 0.64f}, {0.90f, 0.84f}, 0.12f);
    // Squares off the lower corners of the green band, which would otherwise be rounded like the
    // top ones and let the paper show.
    Add(s, SpriteShape::Rectangle, OfferGreen, {0.10f, 0.64f}, {0.90f, 0.72f});
    // The two binding rings start inside the green band and rise to 0.98, above the page's top
    // edge at 0.88.
    Add(s, SpriteShape::RoundedRectangle, PaperEdge, {0.26f, 0.74f}, {0.34f, 0.98f}, 0.5f);
    Add(s, SpriteShape::RoundedRectangle, PaperEdge, {0.66f, 0.74f}, {0.74f, 0.98f}, 0.5f);
    AddCoin(s, {0.28f, 0.13f}, {0.72f, 0.57f});
    return s;
}

// Three columns of stacked coins, the middle one the tallest: a big pack of money.
engine::Sprite MegaPackIcon() {
    engine::Sprite s = Picture("StoreIcons/MegaPack");
    // Each row is a column's left edge and its number of coins. The columns are 0.30 wide, so a
    // step of 0.31 leaves a narrow gap between them.
    const float columns[3][2] = {{0.04f, 4}, {0.35f, 7}, {0.66f, 5}};
    for (const auto& column : columns) {
        const float x = column[0];
        for (int i = 0; i < static_cast<int>(column[1]); ++i) {
            // Coins are 0.13 tall but only 0.12 apart, so they overlap slightly and no gap shows.
            // In the column of seven the top coin starts at 0.76 and ends at 0.89.
            const float y = 0.04f + 0.12f * static_cast<float>(i);
            Add(s, SpriteShape::RoundedRectangle, GoldEdge, {x, y}, {x + 0.30f, y + 0.13f}, 0.45f);
            Add(s, SpriteShape::RoundedRectangle, Gold, {x + 0.02f, y + 0.03f}, {x + 0.28f, y + 0.11f},
                0.45f);
        }
    }
    // Lies on the face of the middle column's top coin, which spans 0.79 to 0.87. Changing that
    // column's count means moving this too.
    Add(s, SpriteShape::Circle, Shine, {0.42f, 0.80f}, {0.52f, 0.86f});
    return s;
}

} // namespace

void RegisterProductIcons() {
    const engine::Sprite icons[] = {CoinIcon(),          GemIcon(),        CoinSackIcon(), GemChestIcon(),
                                    StarterBundleIcon(), DailyOfferIcon(), MegaPackIcon()};
    for (const engine::Sprite& icon : icons) {
        // The key is the sprite's own name, so a path that finds an icon has to match the string
        // given to Picture exactly.
        engine::Resources::RegisterSprite(icon.name(), icon);
    }
}

} // namespace content
