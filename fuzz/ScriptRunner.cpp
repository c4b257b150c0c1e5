// The scripted-input runner, not only its reader: a script that reads is played into a fresh
// headless game through the touch layer, for at most a minute of game time. Any script
// either plays, or stops on an action it cannot carry out, without a fault.
#include "content/MainScene.h"
#include "content/script/InputScript.h"
#include "content/script/ScriptPlayer.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/support/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

const std::filesystem::path& DataDirectory() {
    return fuzz_support::TempDirectory("script");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsoleEnabled(false);
    // A data directory emptied for each input, so every run starts as the first.
    std::filesystem::remove_all(DataDirectory());
    engine::PlayerPrefs::SetDirectory(DataDirectory());
    content::script::ParsedScript parsed =
        content::script::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed.error) {
        return 0;
    }
    constexpr float Step = 1.0f / 60.0f;
    engine::ManualClock clock;
    engine::HeadlessBackend backend(clock, Step);
    engine::Application app(&clock);
    app.SetBackend(&backend);
    content::BuildMainScene();
    content::script::ScriptPlayer script(std::move(parsed.actions));
    for (int frame = 0; frame < 3600 && !script.Finished() && !app.QuitRequested(); ++frame) {
        const float dt = backend.NextFrameDelta();
        script.BeforeFrame(dt);
        app.Tick(dt);
    }
    return 0;
}
