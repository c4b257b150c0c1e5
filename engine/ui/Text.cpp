/*
 * Parses the string again only when it changes, while run colours are worked out on each call, so
 * tint and group changes need no new parse.
 */
#include "engine/ui/Text.h"

#include <utility>

namespace engine {

void Text::SetText(std::string text) {
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    _runs = RichText::Parse(_text);
}

Color Text::RunColor(const TextRun& run) const {
    Color shown = DisplayColor();
    if (run.kind == TextRun::Kind::Sprite) {
        // White stands for no colour change, leaving only the fade.
        return Color::white().WithAlpha(shown.a);
    }
    if (!run.color) {
        return shown;
    }
    Color c = *run.color * tint();
    c.a *= shown.a;
    return c;
}

} // namespace engine
