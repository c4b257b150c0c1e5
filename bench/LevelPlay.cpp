// The shipped game played headless through the touch layer, as a player meets it: the main
// scene with every manager, the intro, the menu's start press, then every shipped level by
// its winning presses (tests/data/winning_taps.json, the tutorial's guided ones on level 1),
// each as soon as the game has settled, and the level-end screen's next-level press.
//  - Level play: simulated seconds (at 60 frames a second) per wall-clock second from each
//    level's load to its level-end screen, over all levels and for the slowest level (goal:
//    at least 5000).
//  - Frames that save: the frames in which the presses that save synchronously (each
//    tutorial step and each next-level press, two fsyncs a save) replaced the saved file,
//    with the data directory on the disk of the temporary folder and on tmpfs (/dev/shm),
//    beside the median frame of play. Level 1, which has the tutorial's saves, on its own.
#include "bench/support/PlayedGame.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// The saved file's inode; a save replaces the file by a new one. 0 when there is none.
ino_t SavedFile() {
    struct stat st {};
    const std::filesystem::path file = engine::PlayerPrefs::Directory() / "prefs.json";
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

void BM_EveryLevelThroughTheGame(benchmark::State& state) {
    const bool tmpfs = state.range(0) != 0;
    if (tmpfs && !std::filesystem::is_directory("/dev/shm")) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    double simulated = 0.0, wall = 0.0, slowestRate = 0.0, firstLevelRate = 0.0;
    std::vector<double> saveFrames, otherFrames;
    int levels = 0;
    for (auto _ : state) {
        try {
            PlayedGame game("levels", tmpfs ? std::filesystem::path("/dev/shm") : std::filesystem::path());
            engine::HeadlessBackend backend(game.clock());
            ino_t file = 0;
            game.onFrame = [&](PlayedGame::Screen) {
                // Of a press that saves, only the frame that wrote the file counts as saving.
                bool saved = false;
                if (game.saving) {
                    const ino_t now = SavedFile();
                    saved = now != file;
                    file = now;
                }
                (saved ? saveFrames : otherFrames).push_back(game.lastFrameMs);
            };
            game.Launch(backend);
            file = SavedFile();
            game.StartFromMenu();
            levels = game.ShippedLevels();
            for (int level = 1; level <= levels; ++level) {
                const long firstFrame = game.frames;
                const auto start = std::chrono::steady_clock::now();
                game.PlayLevel(level);
                const double spent =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                const double seconds = static_cast<double>(game.frames - firstFrame) * PlayedGame::Frame;
                simulated += seconds;
                wall += spent;
                const double rate = seconds / spent;
                slowestRate = slowestRate == 0.0 ? rate : std::min(slowestRate, rate);
                if (level == 1) {
                    firstLevelRate = rate;
                }
                game.Continue();
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    state.counters["levels"] = levels;
    state.counters["simulated_s_per_wall_s"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["slowest_level_s_per_wall_s"] = slowestRate;
    state.counters["level_1_s_per_wall_s"] = firstLevelRate;
    state.counters["save_frames"] = static_cast<double>(saveFrames.size());
    state.counters["save_frame_p50_ms"] = Percentile(saveFrames, 0.5);
    state.counters["save_frame_max_ms"] = Percentile(saveFrames, 1.0);
    state.counters["other_frame_p50_ms"] = Percentile(otherFrames, 0.5);
}
BENCHMARK(BM_EveryLevelThroughTheGame)
    ->ArgName("tmpfs")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
