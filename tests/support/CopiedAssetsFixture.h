#pragma once
// A headless application over a copy of the shipped assets, so a test can change or remove
// one, with stored preferences of its own; one directory per test, since ctest runs the
// tests of a binary side by side.
#include "HeadlessFixture.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testing_support {

class CopiedAssetsFixture : public HeadlessFixture {
  protected:
    explicit CopiedAssetsFixture(const std::string& name)
        : savedPrefs(engine::PlayerPrefs::Directory()), savedRoot(engine::Resources::Root()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("stackserve-" + name + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("no temporary directory at " + pattern);
        }
        dir = pattern;
        std::filesystem::copy(savedRoot, dir / "Resources", std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(dir / "Resources");
        engine::PlayerPrefs::SetDirectory(dir / "prefs");
        engine::Random::InitState(1);
    }
    ~CopiedAssetsFixture() override {
        app.reset();
        engine::PlayerPrefs::SetDirectory(savedPrefs);
        engine::Resources::SetRoot(savedRoot);
        std::filesystem::remove_all(dir);
    }

    void WriteAsset(const std::string& name, const std::string& text) {
        std::ofstream(dir / "Resources" / (name + ".json")) << text;
    }

    std::filesystem::path savedPrefs;
    std::filesystem::path savedRoot;
    std::filesystem::path dir;
};

} // namespace testing_support
