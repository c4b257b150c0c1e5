// A reader followed by the game using what it read: the input is the level-map container,
// which the shipped game then loads into boards (cells, nodes, piles and the orders), headless,
// for the first two levels it plays. Any input is either refused by the reader, with the game
// still starting, or built and played a few frames without a fault.
#include "content/MainScene.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/gameplay/flow/InGameController.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A copy of the shipped assets whose level maps each input replaces.
const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        std::filesystem::path dir = fuzz_support::TempDirectory("levels") / "Resources";
        std::filesystem::copy(engine::Resources::Root(), dir, std::filesystem::copy_options::recursive);
        return dir;
    }();
    return root;
}

InGameController* Flow() {
    for (const auto& object : engine::Scene::Active()->objects()) {
        if (auto* flow = object->GetComponent<InGameController>()) {
            return flow;
        }
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsoleEnabled(false);
    // A data directory emptied for each input, so every run starts at level 1.
    std::filesystem::remove_all(Root().parent_path() / "data");
    engine::PlayerPrefs::SetDirectory(Root().parent_path() / "data");
    engine::Resources::SetRoot(Root());
    std::ofstream(Root() / "GridMapContainer.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    constexpr float Step = 1.0f / 60.0f;
    engine::CaptureSink log;
    engine::Log::AddSink(&log);
    {
        engine::ManualClock clock;
        engine::HeadlessBackend backend(clock, Step);
        engine::Application app(&clock);
        app.SetBackend(&backend);
        content::BuildMainScene();
        auto run = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                app.Tick(backend.NextFrameDelta());
            }
        };
        for (int i = 0; i < 60 && !log.ContainsPart(engine::LogLevel::Info, "All Managers are ready!"); ++i) {
            run(1);
        }
        if (!log.ContainsPart(engine::LogLevel::Info, "All Managers are ready!")) {
            std::abort();
        }
        if (InGameController* flow = Flow()) {
            flow->LoadGame();
            run(30);
            flow->NextLevel();
            run(30);
        }
    }
    engine::Log::RemoveSink(&log);
    return 0;
}
