#pragma once
// The scripted-input format (`stackserve --script FILE`): one action per line, run in order.
//   wait MS           let MS milliseconds of game time pass (a whole number, 0 to 86400000)
//   tap X Y           tap the screen point (X, Y) in pixels, origin at the bottom-left
//   cell ROW COLUMN   tap the board cell at ROW, COLUMN (whole numbers from 0) where the
//                     main camera sees it
//   button LABEL      tap the button whose label reads LABEL (the rest of the line)
// Blank lines and lines starting with '#' are skipped; words are separated by blanks.
// Anything else is refused with the line's number and what is wrong.
#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content::script {

struct ScriptAction {
    enum class Kind { Wait, Tap, Cell, Button };
    Kind kind = Kind::Wait;
    // The line it came from, counted from 1.
    int line = 0;
    int milliseconds = 0;
    engine::Vector2 point;
    int row = 0;
    int column = 0;
    std::string label;
};

struct ScriptError {
    int line = 0;
    std::string message;
    // "line 3: ..."
    std::string Text() const;
};

struct ParsedScript {
    std::vector<ScriptAction> actions;
    // Set when a line is malformed; actions then holds the lines before it.
    std::optional<ScriptError> error;
};

ParsedScript ParseScript(std::string_view text);

} // namespace content::script
