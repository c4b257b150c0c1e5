#pragma once
// A headless game with the shipped assets and content, started through the installer with
// the managers the board needs (data, pool, settings, haptics, levels, grid), and helpers
// for piles, the deck and what the bus raised. Stored preferences go to a fresh directory
// per test.
#include "HeadlessFixture.h"

#include "content/DeckBuilder.h"
#include "content/Templates.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/BasicPoolProvider.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/grid/GridManager.h"
#include "game/gameplay/nodes/BasicNode.h"

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class BoardFixture : public HeadlessFixture {
  protected:
    BoardFixture() : savedPrefs(engine::PlayerPrefs::Directory()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        prefs = std::filesystem::temp_directory_path() /
                ("stackserve-board-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(prefs);
        engine::PlayerPrefs::SetDirectory(prefs);
        content::RegisterTemplates();
        GameInstallerConfig config;
        config.Managers = {ManagerEnums::DataManager,    ManagerEnums::PoolManager,
                           ManagerEnums::SettingManager, ManagerEnums::HapticManager,
                           ManagerEnums::LevelManager,   ManagerEnums::GridManager};
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        for (int i = 0; i < 10 && !Ready(); ++i) {
            Step();
        }
        Bus().Subscribe<Events::DeckIsFull>(engine::Delegate<void()>([this] { ++deckIsFull; }));
    }
    ~BoardFixture() override {
        app.reset();
        engine::PlayerPrefs::SetDirectory(savedPrefs);
        std::filesystem::remove_all(prefs);
    }

    bool Ready() const {
        return GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::GridManager) &&
               GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::HapticManager);
    }
    SystemLocator& Locator() { return GameInstaller::Instance()->SystemLocator(); }
    PoolManager& Pool() { return *Locator().PoolManager(); }
    EventManager& Bus() { return *Locator().EventManager(); }
    GridManager& Grid() { return *Locator().GridManager(); }
    const BasicPoolProvider& Pools() { return *dynamic_cast<BasicPoolProvider*>(Pool().PoolProvider()); }
    // Objects of a pool that are handed out.
    std::size_t InUse(const std::string& poolId) {
        const auto* busy = Pools().BusyObjects(poolId);
        return busy ? busy->size() : 0;
    }
    bool IsFree(const std::string& poolId, const engine::Component* c) {
        const auto* free = Pools().FreeObjects(poolId);
        return free && std::find(free->begin(), free->end(), &c->gameObject()) != free->end();
    }

    // A node from its pool at a place, with a pile built as the game flow builds one.
    BasicNode* MakeNode(const std::vector<BanknoteStackData>& records, engine::Vector3 at = {0, 0, -6}) {
        auto* node = Pool().Instantiate<BasicNode>("BasicCell", at);
        if (node && !records.empty()) {
            node->CreateStack(records);
        }
        return node;
    }

    int deckIsFull = 0;
    std::filesystem::path savedPrefs, prefs;
};

inline BanknoteStackData Record(int count, StackColor color) {
    return {BankNoteType::Basic, count, color};
}

} // namespace testing_support
