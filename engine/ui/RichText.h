#pragma once
// Splits rich text into runs. Understood tags:
//   <color=NAME>...</color>, <color=#RRGGBB>, <color=#RRGGBBAA> (the value may be quoted;
//   names: black, blue, green, orange, purple, red, white, yellow); colours nest;
//   <sprite="Sheet" name="Name"> an inline sprite of a registered sprite sheet.
// Anything else that looks like a tag, or a tag with a bad value, stays as plain text.
#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;
    // From a colour tag; none means the text's own colour.
    std::optional<Color> color;
    std::string sheet;
    std::string sprite;
    bool operator==(const TextRun&) const = default;
};

class RichText {
  public:
    static std::vector<TextRun> Parse(std::string_view source);
    // A colour value as the colour tag takes it (a name or #RRGGBB / #RRGGBBAA).
    static std::optional<Color> ParseColor(std::string_view value);
    // The text without its tags (sprites dropped).
    static std::string PlainText(const std::vector<TextRun>& runs);
};

} // namespace engine
