#pragma once
// JSON read and shown with limits, for text that comes from disk. Everything that walks a
// tree (reading, dumping, copying) recurses once a level, so a value nested 100 000 deep
// would exhaust the stack: such text is refused while it is parsed, before the tree is built.
// The shipped files are about 8 levels deep.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr int MaxJsonDepth = 64;

class JsonTooDeep : public std::runtime_error {
  public:
    JsonTooDeep()
        : std::runtime_error("it is nested deeper than " + std::to_string(MaxJsonDepth) + " levels") {}
};

// The tree of the text. Throws JsonTooDeep for text nested deeper than MaxJsonDepth and the
// library's parse_error for text that is not JSON. onDuplicateKey, when given, hears each key
// that appears a second time in one object (the library keeps the last).
template <typename Json>
Json ParseJson(std::string_view text, const std::function<void(const std::string&)>& onDuplicateKey = {}) {
    // One entry per open container: the keys seen so far, or none for an array.
    std::vector<std::set<std::string, std::less<>>> keys;
    std::vector<bool> isObject;
    const bool track = static_cast<bool>(onDuplicateKey);
    auto callback = [&](int depth, nlohmann::json::parse_event_t event, Json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            // depth counts the containers around this one.
            if (depth >= MaxJsonDepth) {
                throw JsonTooDeep();
            }
            if (track) {
                isObject.push_back(event == Event::object_start);
                keys.emplace_back();
            }
            break;
        case Event::object_end:
        case Event::array_end:
            if (track && !keys.empty()) {
                keys.pop_back();
                isObject.pop_back();
            }
            break;
        case Event::key:
            if (track && !keys.empty() && isObject.back()) {
                const auto& key = parsed.template get_ref<const std::string&>();
                if (!keys.back().insert(key).second) {
                    onDuplicateKey(key);
                }
            }
            break;
        case Event::value:
            break;
        }
        return true;
    };
    return Json::parse(text.begin(), text.end(), callback);
}

// The value as it can be shown in a message: at most a few levels deep and about maxBytes
// characters long, whatever the value holds.
template <typename Json> std::string ShownJson(const Json& value, std::size_t maxBytes = 60) {
    constexpr int kLevels = 4;
    std::string out;
    std::function<void(const Json&, int)> write = [&](const Json& v, int level) {
        if (out.size() > maxBytes) {
            return;
        }
        if (v.is_object() || v.is_array()) {
            const bool object = v.is_object();
            if (level >= kLevels && !v.empty()) {
                out += object ? "{...}" : "[...]";
                return;
            }
            out += object ? '{' : '[';
            bool first = true;
            for (auto it = v.begin(); it != v.end() && out.size() <= maxBytes; ++it) {
                if (!first) {
                    out += ',';
                }
                first = false;
                if (object) {
                    write(Json(it.key()), level + 1);
                    out += ':';
                }
                write(*it, level + 1);
            }
            out += object ? '}' : ']';
        } else if (v.is_string()) {
            const auto& s = v.template get_ref<const std::string&>();
            // A long text is cut before it is escaped; the cut may split a character, which
            // the replacement below mends.
            Json cut = s.size() > maxBytes ? Json(s.substr(0, maxBytes + 1)) : v;
            out += cut.dump(-1, ' ', false, Json::error_handler_t::replace);
        } else {
            out += v.dump();
        }
    };
    write(value, 0);
    if (out.size() > maxBytes) {
        std::size_t end = maxBytes;
        // Not inside a UTF-8 sequence.
        while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xC0) == 0x80) {
            --end;
        }
        out.resize(end);
        out += "...";
    }
    return out;
}

} // namespace engine
