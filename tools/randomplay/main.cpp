// randomplay [--seed N] [--presses N] [--runs N] [--level L] [--dir PATH]: plays the game
// headless with random presses, seeds N, N+1, ... one run each, from the saved level L (1 by
// default), and checks the game after every frame. A failing seed is printed with the
// shortest failing press list found; the exit code is 1.
#include "tools/randomplay/RandomPlay.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    std::size_t presses = 5000;
    int runs = 1;
    int level = 1;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "stackserve-randomplay";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--seed") {
            seed = std::stoull(value);
        } else if (option == "--presses") {
            presses = std::stoull(value);
        } else if (option == "--runs") {
            runs = std::stoi(value);
        } else if (option == "--level") {
            level = std::stoi(value);
        } else if (option == "--dir") {
            dir = value;
        } else {
            std::cerr << "unknown option " << option << "\n";
            return 2;
        }
    }
    int failed = 0;
    for (int r = 0; r < runs; ++r, ++seed) {
        const auto list = randomplay::MakePresses(seed, presses);
        const randomplay::Outcome out = randomplay::Play(list, dir, level);
        std::cout << "seed " << seed << ": " << out.presses << " presses, " << out.levels << " level loads, "
                  << out.wins << " wins, " << out.losses << " losses, " << out.frames
                  << " frames: " << (out.ok ? "clean" : out.fault) << "\n";
        if (!out.ok) {
            ++failed;
            const auto shortest = randomplay::Shrink(list, dir, level);
            std::cout << "shortest failing press list (" << shortest.size()
                      << "): " << randomplay::Play(shortest, dir, level).fault << "\n";
            for (const auto& press : shortest) {
                std::cout << "  " << randomplay::Describe(press) << "\n";
            }
        }
    }
    std::filesystem::remove_all(dir);
    return failed ? 1 : 0;
}
