// levelcheck: checks a level list (the draft of the shipped map container by default),
// searches every level and prints a table; writes the winning tap lists for replays.
//   levelcheck [--levels FILE] [--taps FILE | --no-taps] [--plays N] [--seed S] [--only LEVEL]
//              [--max-states N]
// --max-states bounds each search (a level whose search stops there fails).
// --only checks one level (for tuning a design) and writes no tap lists.
// Exits with 1 when a rule of the shipped list is broken, a level cannot be won, or a random
// play ends by the last line or without an end.
#include "tools/levelcheck/Level.h"
#include "tools/levelcheck/Search.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

namespace {

constexpr uint64_t kSeed = 20240611;

int Usage() {
    std::fprintf(stderr, "usage: levelcheck [--levels FILE] [--taps FILE | --no-taps] [--plays N] [--seed S] "
                         "[--only LEVEL] [--max-states N]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string levelsPath = std::string(LEVELCHECK_SOURCE_DIR) + "/assets/Resources/GridMapContainer.json";
    std::string tapsPath = std::string(LEVELCHECK_SOURCE_DIR) + "/tests/data/winning_taps.json";
    int plays = 1000;
    uint64_t seed = kSeed;
    int only = 0;
    size_t maxStates = levelcheck::kDefaultMaxStates;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--levels" && hasValue) {
            levelsPath = argv[++i];
        } else if (arg == "--taps" && hasValue) {
            tapsPath = argv[++i];
        } else if (arg == "--no-taps") {
            tapsPath.clear();
        } else if (arg == "--plays" && hasValue) {
            plays = std::atoi(argv[++i]);
        } else if (arg == "--only" && hasValue) {
            only = std::atoi(argv[++i]);
            tapsPath.clear();
        } else if (arg == "--max-states" && hasValue) {
            maxStates = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && hasValue) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            return Usage();
        }
    }

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<levelcheck::Level> levels;
    try {
        levels = levelcheck::LoadLevels(levelsPath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    bool ok = true;
    for (const std::string& error : levelcheck::ValidateShippedLevels(levels)) {
        std::printf("rule broken: %s\n", error.c_str());
        ok = false;
    }

    nlohmann::ordered_json taps = nlohmann::ordered_json::object();
    // The random plays' shares: won, lost by the rules, lost by the last line, without an end.
    std::printf("%-6s %-9s %-9s %-9s %-8s %-8s %-9s %-8s %s\n", "level", "winnable", "shortest", "states",
                "won", "lost", "lastline", "no-end", "seconds");
    for (size_t i = 0; i < levels.size(); ++i) {
        const levelcheck::Level& level = levels[i];
        if (only != 0 && level.level != only) {
            continue;
        }
        auto began = std::chrono::steady_clock::now();
        levelcheck::LevelReport report;
        try {
            report = levelcheck::CheckLevel(level, i == 0, plays, seed, maxStates);
        } catch (const std::exception& e) {
            std::printf("%-6d cannot be checked: %s\n", level.level, e.what());
            ok = false;
            continue;
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        const char* verdict = report.winnable ? "yes" : report.complete ? "NO" : "unknown";
        std::printf("%-6d %-9s %-9zu %-9zu %6.1f%%  %6.1f%%  %6.1f%%   %6.1f%%  %.2f\n", report.level,
                    verdict, report.taps.size(), report.states, report.random.won * 100.0,
                    report.random.lost * 100.0, report.random.lastLine * 100.0, report.random.noEnd * 100.0,
                    seconds);
        if (report.tutorial) {
            std::printf("       first tutorial tap into the deck: %s; the list above wins then too: %s\n",
                        report.earlyTapWinnable ? "winnable" : "NOT winnable",
                        report.earlyTapListWins ? "yes" : "no");
        }
        ok = ok && report.winnable;
        // With the rules mended, the rules alone end every play.
        if (plays > 0 && (report.random.lastLine > 0.0 || report.random.noEnd > 0.0)) {
            std::printf("       random plays that the rules do not end\n");
            ok = false;
        }
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& [row, col] : report.taps) {
            list.push_back({row, col});
        }
        taps[std::to_string(level.level)] = list;
    }

    if (!tapsPath.empty()) {
        std::ofstream out(tapsPath, std::ios::binary | std::ios::trunc);
        out << taps.dump() << '\n';
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", tapsPath.c_str());
            return 1;
        }
    }
    return ok ? 0 : 1;
}
