/*
 * Reads rich text in one pass from left to right, turning it into runs of text and inline sprites.
 * Parse finds each candidate tag between '<' and the next '>', hands its value to ParseColor or
 * ParseSprite, and keeps a stack of open colours whose top applies to the text that follows.
 * Builder gathers the runs and joins neighbouring text of one colour. Malformed input never fails:
 * whatever is not understood goes back into the text.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    // The cast matters: isspace is undefined for negative values, which a plain char can hold for
    // bytes outside ASCII.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // The size test keeps a lone quote from matching itself as both ends, which would make size()
    // - 2 wrap around. Spaces inside the quotes stay, so a quoted name with a space in it matches
    // no colour.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    // substr shortens its count when s is shorter than the prefix, so short input compares unequal
    // instead of throwing.
    return s.substr(0, prefix.size()) == prefix;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads one quoted or bare value from the front of s and removes it.
std::optional<std::string_view> TakeValue(std::string_view& s) {
    s = Trim(s);
    if (s.empty()) {
        return std::nullopt;
    }
    if (s.front() == '"' || s.front() == '\'') {
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside. Empty quotes give an empty value rather than none, and ParseSprite rejects that
        // itself.
        size_t end = s.find(s.front(), 1);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view v = s.substr(1, end - 1);
        s.remove_prefix(end + 1);
        return v;
    }
    size_t end = 0;
    // A bare value runs to the next whitespace, so a bare sheet name needs a space before the word
    // name, while a quoted one does not.
    while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) {
        ++end;
    }
    std::string_view v = s.substr(0, end);
    s.remove_prefix(end);
    return v;
}

// The body of <sprite=...>: "Sheet" name="Name".
bool ParseSprite(std::string_view body, TextRun& run) {
    auto sheet = TakeValue(body);
    if (!sheet || sheet->empty()) {
        return false;
    }
    body = Trim(body);
    if (!StartsWith(body, "name")) {
        return false;
    }
    // Spaces may stand on either side of the '='. A longer word such as names passes the prefix
    // test but fails here, as an 's' follows instead of '='.
    body.remove_prefix(4);
    body = Trim(body);
    if (body.empty() || body.front() != '=') {
        return false;
    }
    body.remove_prefix(1);
    auto name = TakeValue(body);
    // Anything left after the name spoils the whole tag.
    if (!name || name->empty() || !Trim(body).empty()) {
        return false;
    }
    // The run is written only once every check has passed, so a failed parse leaves it untouched.
    // Its colour stays unset, so an enclosing colour tag is not recorded on a sprite.
    run.kind = TextRun::Kind::Sprite;
    run.sheet = std::string(*sheet);
    run.sprite = std::string(*name);
    return true;
}

class Builder {
  public:
    void Append(std::string_view text, std::optional<Color> color) {
        if (text.empty()) {
            return;
        }
        // Without this join, a '<' kept as text would split its sentence: "1 < 2 > 0" arrives as
        // "1 ", "<" and " 2 > 0" but ends as one run.
        if (!_runs.empty() && _runs.back().kind == TextRun::Kind::Text && _runs.back().color == color) {
            _runs.back().text += text;
            return;
        }
        TextRun run;
        run.text = std::string(text);
        run.color = color;
        _runs.push_back(std::move(run));
    }
    void Add(TextRun run) { _runs.push_back(std::move(run)); }
    std::vector<TextRun> Take() { return std::move(_runs); }

  private:
    std::vector<TextRun> _runs;
};

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNamed[] = {
        {"black", Color::FromBytes(0, 0, 0)},       {"blue", Color::FromBytes(0, 0, 255)},
        {"green", Color::FromBytes(0, 255, 0)},     {"orange", Color::FromBytes(255, 128, 0)},
        {"purple", Color::FromBytes(160, 32, 240)}, {"red", Color::FromBytes(255, 0, 0)},
        {"white", Color::FromBytes(255, 255, 255)}, {"yellow", Color::FromBytes(255, 255, 0)},
    };
    // Names match exactly, in lower case only.
    for (const Named& n : kNamed) {
        if (value == n.name) {
            return n.color;
        }
    }
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9)) {
        return std::nullopt;
    }
    // Alpha starts at 255, so the six-digit form is opaque.
    int bytes[4] = {0, 0, 0, 255};
    // i steps over digit pairs, with the '#' shifting each pair by one: i = 0, 2, 4 read
    // characters 1-2, 3-4, 5-6 into bytes 0, 1, 2. "#FF8000" gives 255, 128, 0, and nine
    // characters add a fourth pair for alpha.
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
        int hi = HexDigit(value[i + 1]);
        int lo = i + 2 < value.size() ? HexDigit(value[i + 2]) : -1;
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        bytes[i / 2] = hi * 16 + lo;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::vector<TextRun> RichText::Parse(std::string_view source) {
    Builder out;
    std::vector<Color> colors;
    auto current = [&colors]() -> std::optional<Color> {
        if (colors.empty()) {
            return std::nullopt;
        }
        return colors.back();
    };
    size_t i = 0;
    while (i < source.size()) {
        size_t open = source.find('<', i);
        if (open == std::string_view::npos) {
            out.Append(source.substr(i), current());
            break;
        }
        out.Append(source.substr(i, open - i), current());
        size_t close = source.find('>', open + 1);
        // With no '>' left, no later tag can close either, so the rest is text.
        if (close == std::string_view::npos) {
            out.Append(source.substr(open), current());
            break;
        }
        std::string_view tag = source.substr(open + 1, close - open - 1);
        std::string_view body = Trim(tag);
        bool understood = false;
        if (StartsWith(body, "color=")) {
            if (auto c = ParseColor(body.substr(6))) {
                colors.push_back(*c);
                understood = true;
            }
        } else if (body == "/color") {
            // A closing tag with no open colour is dropped from the text without effect. A colour
            // never closed lasts to the end of the source.
            if (!colors.empty()) {
                colors.pop_back();
            }
            understood = true;
        } else if (StartsWith(body, "sprite=")) {
            TextRun run;
            if (ParseSprite(body.substr(7), run)) {
                out.Add(std::move(run));
                understood = true;
            }
        }
        if (understood) {
            i = close + 1;
        } else {
            // Not a tag we know: keep the '<' as text and look for the next one after it.
            out.Append(source.substr(open, 1), current());
            // Moving on by one character instead of past the '>' lets a real tag be found inside a
            // false one: in "a<b<color=red>c" the first '<' stays as text and the colour still
            // applies to c.
            i = open + 1;
        }
    }
    return out.Take();
}

std::string RichText::PlainText(const std::vector<TextRun>& runs) {
    std::string s;
    for (const TextRun& r : runs) {
        if (r.kind == TextRun::Kind::Text) {
            s += r.text;
        }
    }
    return s;
}

} // namespace engine
