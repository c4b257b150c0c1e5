/*
 * Fixes the colours and the header height that the store's templates share, so that a change here
 * reaches each place that uses them. The Edge colours are darker partners of a face colour and are
 * drawn as its rim or lower edge.
 */
#pragma once
// The look of the store screen and the coin counter, in reference pixels (1080 x 1920).
#include "engine/math/Color.h"

namespace content::store {

inline constexpr engine::Color Backdrop = engine::Color::FromBytes(0x26, 0x33, 0x4D);
inline constexpr engine::Color HeaderColor = engine::Color::FromBytes(0x17, 0x20, 0x2F);
inline constexpr engine::Color CardColor = engine::Color::FromBytes(0xFF, 0xF7, 0xE6);
inline constexpr engine::Color CardEdge = engine::Color::FromBytes(0xC9, 0xB8, 0x94);
inline constexpr engine::Color InkColor = engine::Color::FromBytes(0x2A, 0x2A, 0x2A);
inline constexpr engine::Color MutedInk = engine::Color::FromBytes(0x5E, 0x58, 0x4E);
inline constexpr engine::Color BuyColor = engine::Color::FromBytes(0x00, 0x9E, 0x73);
inline constexpr engine::Color BuyEdge = engine::Color::FromBytes(0x00, 0x6B, 0x4E);
inline constexpr engine::Color CloseColor = engine::Color::FromBytes(0xD5, 0x5E, 0x00);
inline constexpr engine::Color CloseEdge = engine::Color::FromBytes(0x8F, 0x3F, 0x00);
// Also the amount by which the scroll view is shortened, so the list starts right below the
// header.
inline constexpr float HeaderHeight = 240.0f;

} // namespace content::store
