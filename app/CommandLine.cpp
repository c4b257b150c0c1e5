/*
 * Reads the argument list into Options in one pass from left to right and stops at the first
 * argument it cannot use. An option with a value gets it through TakeValue, which moves the loop's
 * own index, and passes it to a reader or check that returns the error text, or nothing. Options
 * set before a failure stay set, so a caller must look at the error first. A repeated option
 * overwrites its earlier value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>
#include <vector>

namespace app {

namespace {

// Reads the value of the option at args[i], moving i past it; false when there is none.
bool TakeValue(std::span<const std::string_view> args, std::size_t& i, std::string& out) {
    if (i + 1 >= args.size()) {
        return false;
    }
    // The next argument is taken whatever it looks like: in "--frames --headless" the count is
    // "--headless", which ReadFrames then refuses.
    out = std::string(args[++i]);
    return true;
}

// Why the value of a path option cannot be used, or nothing.
std::optional<std::string> NonEmpty(std::string_view option, const std::string& value, const char* what) {
    if (value.empty()) {
        return std::string(option) + " needs " + what + ", not an empty text";
    }
    return std::nullopt;
}

std::optional<std::string> ReadFrames(const std::string& v, Options& o) {
    int n = 0;
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
    // from_chars stops at the first character that does not fit, so end must reach the end of the
    // text: "60x" parses as 60 but leaves "x" and is refused. A number too large for int comes
    // back as an error.
    if (v.empty() || error != std::errc() || end != v.data() + v.size() || n < 0) {
        return "--frames needs a whole number from 0 to " + std::to_string(std::numeric_limits<int>::max()) +
               ", not \"" + v + "\"";
    }
    o.frames = n;
    return std::nullopt;
}

// "WxH", each a whole number from 1 to 16384.
std::optional<std::string> ReadWindow(const std::string& v, Options& o) {
    constexpr int Largest = 16384;
    auto whole = [](std::string_view part, int& out) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return !part.empty() && error == std::errc() && end == part.data() + part.size() && out >= 1 &&
               out <= Largest;
    };
    const std::size_t x = v.find('x');
    int w = 0, h = 0;
    // "540x960" splits at index 3 into "540" and "960". In "540x" the second part is empty, and in
    // "1x2x3" it is "2x3" with "x3" left unread, so both are refused.
    if (x == std::string::npos || !whole(std::string_view(v).substr(0, x), w) ||
        !whole(std::string_view(v).substr(x + 1), h)) {
        return "--window needs WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(Largest) + ", not \"" +
               v + "\"";
    }
    // Stored only once both parts have passed, so a bad size leaves the defaults in place.
    o.width = w;
    o.height = h;
    return std::nullopt;
}

} // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> args) {
    ParsedArguments out;
    Options& o = out.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--headless") {
            o.headless = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            // Parsing goes on, so an unusable argument after the help flag still gives an error.
            o.help = true;
            continue;
        }
        std::string v;
        std::optional<std::string> problem;
        if (a == "--frames" || a == "--data-dir" || a == "--screenshot" || a == "--script" ||
            a == "--window") {
            if (!TakeValue(args, i, v)) {
                out.error = std::string(a) + " needs a value";
                return out;
            }
        }
        if (a == "--frames") {
            problem = ReadFrames(v, o);
        } else if (a == "--data-dir") {
            problem = NonEmpty(a, v, "a directory");
            o.dataDir = v;
        } else if (a == "--screenshot") {
            problem = NonEmpty(a, v, "a file");
            o.screenshot = v;
        } else if (a == "--script") {
            problem = NonEmpty(a, v, "a file");
            o.scriptFile = v;
        } else if (a == "--window") {
            problem = ReadWindow(v, o);
        } else {
            problem = "unknown argument \"" + std::string(a) + "\"";
        }
        if (problem) {
            out.error = std::move(problem);
            return out;
        }
    }
    return out;
}

ParsedArguments ParseArguments(int argc, char** argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to leave out the program's name. The views point into argv, while the values
    // kept in Options are copied into strings.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return ParseArguments(args);
}

// The 600 frames and the 540x960 size are written out as text here; RunHeadless and Options hold
// the values that apply, so a changed default must be changed in both places.
std::string UsageText() {
    return "usage: stackserve [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE] [--script "
           "FILE] [--window WxH]\n"
           "  --headless         run without a window (600 frames unless --frames or --script)\n"
           "  --frames N         run N frames, then stop\n"
           "  --data-dir DIR     keep the saved data in DIR\n"
           "  --screenshot FILE  save the last frame as a PNG picture (needs the window)\n"
           "  --script FILE      play the input script in FILE (a regular file of at most 16 MB)\n"
           "  --window WxH       the window's size in pixels (540x960 unless given)\n"
           "  -h, --help         print this and stop\n";
}

} // namespace app
