#pragma once
// A text on a canvas: a rich-text string (see RichText), a font size in pixels, a colour
// and an alignment inside its rectangle. Lines break at '\n' and wrap at spaces to the
// rectangle's width when drawn.
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace engine {

class Text : public Graphic {
  public:
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    float fontSize() const { return _fontSize; }
    void SetFontSize(float pixels) { _fontSize = pixels; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    // Drawn in the bold face of the font.
    bool bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }

    // The parsed runs of the current text.
    const std::vector<TextRun>& Runs() const { return _runs; }
    // How a run is drawn: its tag colour (or the text's colour) with the text's alpha,
    // the tint and the canvas groups applied; sprites keep their own colours, faded alike.
    Color RunColor(const TextRun& run) const;

  private:
    std::string _text;
    std::vector<TextRun> _runs;
    float _fontSize = 36.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _bold = false;
};

} // namespace engine
