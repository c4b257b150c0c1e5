// The command-line parser: the input is the arguments, separated by NUL bytes. Any list
// either is refused with a reason or gives options that, written back as arguments, read
// as the same options.
#include "app/CommandLine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    while (!text.empty()) {
        const std::size_t end = text.find('\0');
        args.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    const app::ParsedArguments parsed = app::ParseArguments(args);
    if (parsed.error) {
        if (parsed.error->empty()) {
            std::abort();
        }
        return 0;
    }
    const app::Options& o = parsed.options;
    if ((o.frames && *o.frames < 0) || o.width < 1 || o.height < 1) {
        std::abort();
    }
    // The options written back as arguments read as the same options.
    std::vector<std::string> again;
    auto add = [&](const char* name, const std::string& value) {
        if (!value.empty()) {
            again.insert(again.end(), {name, value});
        }
    };
    if (o.headless) {
        again.emplace_back("--headless");
    }
    if (o.help) {
        again.emplace_back("-h");
    }
    if (o.frames) {
        again.insert(again.end(), {"--frames", std::to_string(*o.frames)});
    }
    add("--data-dir", o.dataDir);
    add("--screenshot", o.screenshot);
    add("--script", o.scriptFile);
    add("--window", std::to_string(o.width) + "x" + std::to_string(o.height));
    const std::vector<std::string_view> views(again.begin(), again.end());
    const app::ParsedArguments reread = app::ParseArguments(views);
    const app::Options& r = reread.options;
    if (reread.error || r.headless != o.headless || r.help != o.help || r.frames != o.frames ||
        r.dataDir != o.dataDir || r.screenshot != o.screenshot || r.scriptFile != o.scriptFile ||
        r.width != o.width || r.height != o.height) {
        std::abort();
    }
    return 0;
}
