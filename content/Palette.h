#pragma once
// The colours of the content. Money and orders use the Okabe-Ito set, which stays apart for
// colour-blind players and differs in lightness as well as hue; everything around the
// money is muted so that money is what the eye finds first.
#include "engine/math/Color.h"
#include "game/gameplay/stacks/StackColor.h"

#include <array>

namespace content::palette {

inline constexpr engine::Color Red = engine::Color::FromBytes(0xD5, 0x5E, 0x00);
inline constexpr engine::Color Blue = engine::Color::FromBytes(0x00, 0x72, 0xB2);
inline constexpr engine::Color Purple = engine::Color::FromBytes(0xCC, 0x79, 0xA7);
inline constexpr engine::Color Orange = engine::Color::FromBytes(0xE6, 0x9F, 0x00);
inline constexpr engine::Color Green = engine::Color::FromBytes(0x00, 0x9E, 0x73);
inline constexpr engine::Color Yellow = engine::Color::FromBytes(0xF0, 0xE4, 0x42);

inline constexpr engine::Color Shadow = engine::Color(0.12f, 0.11f, 0.10f, 0.45f);
inline constexpr engine::Color Crate = engine::Color::FromBytes(0x8C, 0x7B, 0x6B);
inline constexpr engine::Color Ice = engine::Color(0.72f, 0.88f, 0.96f, 0.6f);
inline constexpr engine::Color IceLight = engine::Color(0.84f, 0.94f, 0.99f, 0.5f);
inline constexpr engine::Color Tile = engine::Color::FromBytes(0xD8, 0xD0, 0xC2);
inline constexpr engine::Color TileEdge = engine::Color::FromBytes(0xA9, 0xA1, 0x95);
inline constexpr engine::Color DeckTray = engine::Color::FromBytes(0x8F, 0x8A, 0x84);
inline constexpr engine::Color DeckPad = engine::Color::FromBytes(0x6B, 0x67, 0x62);
inline constexpr engine::Color CrateEdge = engine::Color::FromBytes(0x6E, 0x60, 0x53);

// The colours an order or a banknote can carry, in declaration order.
inline constexpr std::array<StackColor, 6> OrderColors{StackColor::Red,    StackColor::Blue,
                                                       StackColor::Purple, StackColor::Orange,
                                                       StackColor::Green,  StackColor::Yellow};

constexpr engine::Color Of(StackColor color) {
    switch (color) {
    case StackColor::Red:
        return Red;
    case StackColor::Blue:
        return Blue;
    case StackColor::Purple:
        return Purple;
    case StackColor::Orange:
        return Orange;
    case StackColor::Green:
        return Green;
    case StackColor::Yellow:
        return Yellow;
    case StackColor::Default:
        break;
    }
    return engine::Color::FromBytes(0x9A, 0x96, 0x8E);
}

// The colour mixed towards white: the band and emblem that keep stacked notes apart.
constexpr engine::Color Lighter(engine::Color c, float amount = 0.45f) {
    return engine::Color::LerpUnclamped(c, engine::Color::white(), amount).WithAlpha(c.a);
}

} // namespace content::palette
