/*
 * Turns a script text into a list of actions, at most one a line, each carrying its line number.
 * ParseScript cuts the text into lines and words, picks the action by the first word and has
 * WholeNumber or Coordinate check numeric arguments. The first bad line ends the parse; the result
 * then holds the error and also the actions read before it, so a caller has to look at the error
 * first.
 */
#include "content/script/InputScript.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace content::script {

namespace {

constexpr int MaxWaitMs = 86'400'000;
constexpr float MaxCoordinate = 100'000.0f;
constexpr int MaxCell = 10'000;

bool IsBlank(char c) {
    // The carriage return counts as blank, so lines ending in "\r\n" parse like those ending in
    // "\n".
    return c == ' ' || c == '\t' || c == '\r';
}

// The words are views into `line` and last only as long as the text behind it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        std::size_t j = i;
        while (j < line.size() && !IsBlank(line[j])) {
            ++j;
        }
        // False when only blanks were left; an empty word here would make "wait 5 " fail its word
        // count.
        if (j > i) {
            words.push_back(line.substr(i, j - i));
        }
        i = j;
    }
    return words;
}

std::optional<int> WholeNumber(std::string_view word, int max) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that doesn't fit, so the end check is what refuses
    // "12ms". A number too large for int comes back in `ec`, and "-5" parses but fails the range.
    if (ec != std::errc() || end != word.data() + word.size() || value < 0 || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> Coordinate(std::string_view word) {
    float value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan", and NaN would pass both range comparisons, hence
    // isfinite. Fractions and exponents are accepted: "1e3" is 1000.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0.0f ||
        value > MaxCoordinate) {
        return std::nullopt;
    }
    return value;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

std::string ScriptError::Text() const {
    return "line " + std::to_string(line) + ": " + message;
}

ParsedScript ParseScript(std::string_view text) {
    ParsedScript out;
    int number = 0;
    std::size_t start = 0;
    // With <=, an empty text still counts as one blank line, and so does the end of a text after
    // its last newline; substr allows a start equal to the size.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        auto fail = [&](std::string message) {
            out.error = ScriptError{number, std::move(message)};
            return out;
        };
        // Tested before comments are skipped, so a NUL inside a comment line is an error too.
        if (line.find('\0') != std::string_view::npos) {
            return fail("contains a NUL character");
        }
        const std::vector<std::string_view> words = Words(line);
        // A '#' starts a comment only as the first character of the first word: "tap 1 2 # x" has
        // five words and fails the count below.
        if (words.empty() || words[0].front() == '#') {
            if (end == text.size()) {
                break;
            }
            continue;
        }
        ScriptAction action;
        action.line = number;
        const std::string_view verb = words[0];
        if (verb == "wait") {
            if (words.size() != 2) {
                return fail("wait takes one number of milliseconds");
            }
            auto ms = WholeNumber(words[1], MaxWaitMs);
            if (!ms) {
                return fail(std::string("\"").append(words[1]) +
                            "\" is not a whole number of milliseconds from 0 to " +
                            std::to_string(MaxWaitMs));
            }
            action.kind = ScriptAction::Kind::Wait;
            action.milliseconds = *ms;
        } else if (verb == "tap") {
            if (words.size() != 3) {
                return fail("tap takes a screen point: X Y");
            }
            auto x = Coordinate(words[1]);
            auto y = Coordinate(words[2]);
            if (!x || !y) {
                // Names the first of the two words that failed, so with both wrong the message
                // shows X.
                return fail(std::string("\"").append(!x ? words[1] : words[2]) +
                            "\" is not a pixel coordinate from 0 to " +
                            std::to_string(static_cast<int>(MaxCoordinate)));
            }
            action.kind = ScriptAction::Kind::Tap;
            action.point = {*x, *y};
        } else if (verb == "cell") {
            if (words.size() != 3) {
                return fail("cell takes a row and a column");
            }
            auto row = WholeNumber(words[1], MaxCell);
            auto column = WholeNumber(words[2], MaxCell);
            if (!row || !column) {
                return fail(std::string("\"").append(!row ? words[1] : words[2]) +
                            "\" is not a row or column number from 0 to " + std::to_string(MaxCell));
            }
            action.kind = ScriptAction::Kind::Cell;
            action.row = *row;
            action.column = *column;
        } else if (verb == "button") {
            // Cut from the line instead of the words, so blanks inside a label survive: "button
            // New  Game" keeps both spaces. Trimming first puts the verb at position 0, where its
            // length can be cut off.
            const std::string_view label = Trim(Trim(line).substr(verb.size()));
            if (label.empty()) {
                return fail("button takes the label of the button");
            }
            action.kind = ScriptAction::Kind::Button;
            action.label = std::string(label);
        } else {
            return fail("unknown action \"" + std::string(verb) + "\" (wait, tap, cell or button)");
        }
        out.actions.push_back(std::move(action));
        if (end == text.size()) {
            break;
        }
    }
    return out;
}

} // namespace content::script
