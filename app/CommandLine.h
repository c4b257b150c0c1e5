#pragma once
// The game's command line: what each argument asks for, or why the arguments cannot be used.
// Nothing is printed or opened here; main() does that with what this returns.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct Options {
    bool headless = false;
    // --help or -h: print the usage and run nothing.
    bool help = false;
    std::optional<int> frames;
    std::string dataDir;
    std::string screenshot;
    std::string scriptFile;
    // --window WxH: the window's (or the headless screen's) size in pixels.
    int width = 540;
    int height = 960;
};

struct ParsedArguments {
    Options options;
    // Why the arguments cannot be used ("--frames needs a value"); unset when they can.
    std::optional<std::string> error;
};

// The arguments after the program's name.
ParsedArguments ParseArguments(std::span<const std::string_view> args);
ParsedArguments ParseArguments(int argc, char** argv);

// "usage: stackserve ..." with a line for each option, ending in a newline.
std::string UsageText();

} // namespace app
