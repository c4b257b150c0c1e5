// Whole-program figures, each beside its peer started the same way in the same run:
//  - start-up: the headless game with the shipped configuration, from process start to the
//    line "All Managers are ready!", against a minimal C++ program printing one line with
//    iostream (goal: within 4 times);
//  - peak memory (maximum resident set) of the headless game over 600 frames (goal 16 MB),
//    and of the windowed game (60 frames of the intro, and level 1 played to its win)
//    against a plain SDL2 program with the same window, renderer, audio device and font that
//    draws about as much for as many frames (goal: within 1.1 times). The windowed runs use
//    the offscreen video and dummy audio drivers unless others are set; there both take the
//    software renderer without framebuffer acceleration.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr std::string_view kReadyLine = "All Managers are ready!";

struct Run {
    // Seconds from the spawn to the first output containing the line (or to the end).
    double secondsToLine = 0.0;
    bool sawLine = false;
    // Peak resident set of the process, in bytes.
    double peakBytes = 0.0;
    int status = 0;
};

// Starts the program with its output on a pipe, reads until it ends, and reaps it.
Run Start(const std::vector<std::string>& args, std::string_view line) {
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    Run run;
    pid_t pid = 0;
    auto start = std::chrono::steady_clock::now();
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed != 0) {
        close(fds[0]);
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(failed));
    }
    std::string output;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        output.append(buffer, static_cast<size_t>(n));
        if (!run.sawLine && output.find(line) != std::string::npos) {
            run.sawLine = true;
            run.secondsToLine =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    close(fds[0]);
    rusage usage{};
    while (wait4(pid, &run.status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!run.sawLine) {
        run.secondsToLine = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    return run;
}

std::string DataDir() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/stackserve-bench-process-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    return dir;
}

void RemoveDataDir() {
    std::filesystem::remove_all(DataDir());
}

std::vector<std::string> Headless(int frames) {
    return {STACKSERVE_BINARY, "--headless", "--frames", std::to_string(frames), "--data-dir", DataDir()};
}

void Check(benchmark::State& state, const Run& run, const char* what) {
    if (!run.sawLine || !WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
        state.SkipWithError(what);
    }
}

constexpr double kMB = 1024.0 * 1024.0;

void BM_StartupToAllReady(benchmark::State& state) {
    // The first start makes the saved data; a player's start finds it.
    Start(Headless(60), kReadyLine);
    double game = 0.0;
    double peer = 0.0;
    for (auto _ : state) {
        Run g = Start(Headless(60), kReadyLine);
        Check(state, g, "the game did not reach the all-ready line");
        Run p = Start({PEER_HELLO}, "hello");
        Check(state, p, "the peer did not print its line");
        game += g.secondsToLine;
        peer += p.secondsToLine;
        state.SetIterationTime(g.secondsToLine);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = game / n * 1e3;
    state.counters["hello_iostream_ms"] = peer / n * 1e3;
    state.counters["ratio_vs_hello_iostream"] = peer > 0.0 ? game / peer : 0.0;
}
BENCHMARK(BM_StartupToAllReady)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_PeakMemoryHeadless(benchmark::State& state) {
    double peak = 0.0;
    for (auto _ : state) {
        Run g = Start(Headless(600), kReadyLine);
        Check(state, g, "the game did not reach the all-ready line");
        peak = std::max(peak, g.peakBytes);
        state.SetIterationTime(g.secondsToLine);
    }
    state.counters["peak_MB"] = peak / kMB;
    state.counters["goal_MB"] = 16;
}
BENCHMARK(BM_PeakMemoryHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

#if defined(PEER_SDL)
// 60 frames of the intro, or level 1 played to its win and its level-end screen for a while
// (1 200 frames); the peer draws as many frames.
void BM_PeakMemoryWindow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const bool level = state.range(0) != 0;
    const std::string frames = level ? "1200" : "60";
    double game = 0.0;
    double peer = 0.0;
    for (auto _ : state) {
        // Each run from a fresh start, so level 1 and its tutorial come every time.
        std::filesystem::remove_all(DataDir());
        std::vector<std::string> args = {STACKSERVE_BINARY, "--frames", frames, "--data-dir", DataDir()};
        if (level) {
            args.insert(args.end(), {"--script", LEVEL_ONE_SCRIPT});
        }
        Run g = Start(args, kReadyLine);
        Check(state, g, "the windowed game did not reach the all-ready line");
        Run p = Start({PEER_SDL, frames}, "");
        if (!WIFEXITED(p.status) || WEXITSTATUS(p.status) != 0) {
            state.SkipWithError("the SDL peer failed");
        }
        game = std::max(game, g.peakBytes);
        peer = std::max(peer, p.peakBytes);
        state.SetIterationTime(g.secondsToLine);
    }
    state.counters["game_peak_MB"] = game / kMB;
    state.counters["sdl_peer_peak_MB"] = peer / kMB;
    state.counters["ratio_vs_sdl_peer"] = peer > 0.0 ? game / peer : 0.0;
}
BENCHMARK(BM_PeakMemoryWindow)
    ->ArgName("level1")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
#endif

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RemoveDataDir();
    return 0;
}
