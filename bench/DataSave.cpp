// Saving the game data: a document with 50 purchases and 5 balances, split into the text
// build and the store (stored preferences set and flushed to disk), and both together
// through the data manager. The text build is compared with a JSON dump of the same
// document's tree, built beforehand (goal: within 1.5 times).
#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/data/GameData.h"
#include "game/framework/data/GameDataJson.h"
#include "game/framework/data/PlayerPrefsDataProvider.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/utilities/JsonHelper.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Fills in the same document on every call, so that all the benchmarks here save equal content: 10
// products with 5 purchases each, and 5 balances.
void Fill(GameData& data) {
    const char* currencies[] = {"Coin", "Gem", "Dollar", "Rewarded", "Energy"};
    float amount = 100.0f;
    for (const char* currency : currencies) {
        // The balance is stored as its own JSON text beside its type. The amounts grow from 100 to
        // 370.25, then about 1370.175, which gives numbers of different lengths to write.
        data.ExchangeData[currency] = TypeStringTuple(NumberType::Single, JsonHelper::ToJson(amount));
        amount = amount * 3.7f + 0.25f;
    }
    DateTime time{std::chrono::seconds(1714581005)};
    for (int product = 0; product < 10; ++product) {
        StoreTransactionHistoryList::value_type entry;
        auto& list = entry["product_" + std::to_string(product)];
        for (int i = 0; i < 5; ++i) {
            // The time runs on across the products, so no two purchases share one.
            time += DateTimeTicks(36'000'001'234);
            list.push_back({1, time});
        }
        data.StoreTransactionHistory.push_back(std::move(entry));
    }
    data.State["CurrentLevel"] = 42;
    data.SettingFloat[SettingType::Sound] = 1.0f;
    data.SettingFloat[SettingType::Music] = 0.35f;
}

// Points the stored preferences at a new temporary directory and removes it at the end of the
// scope. Declare it before whatever saves through the preferences, so that it is destroyed last.
struct PrefsDir {
    PrefsDir() {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/stackserve-bench-XXXXXX";
        path = mkdtemp(pattern);
        engine::PlayerPrefs::SetDirectory(path);
    }
    ~PrefsDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

void BM_SaveData_TextBuild(benchmark::State& state) {
    GameData data;
    Fill(data);
    for (auto _ : state) {
        std::string text = JsonHelper::ToJson(data);
        // Keeps the compiler from dropping a text that nothing reads.
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SaveData_TextBuild);

// Both timed in turns in one run.
void BM_SaveData_TextVsTreeDump(benchmark::State& state) {
    GameData data;
    Fill(data);
    // Built once outside the loop: the dump's time covers only turning a finished tree into text,
    // while ToJson starts from the GameData each time.
    const nlohmann::ordered_json tree = GameDataJson::Write(data);
    using Clock = std::chrono::steady_clock;
    Clock::duration text{};
    Clock::duration dump{};
    for (auto _ : state) {
        auto a = Clock::now();
        std::string ours = JsonHelper::ToJson(data);
        auto b = Clock::now();
        std::string theirs = JsonHelper::Dump(tree);
        auto c = Clock::now();
        benchmark::DoNotOptimize(ours);
        benchmark::DoNotOptimize(theirs);
        text += b - a;
        dump += c - b;
        // Only the text build counts as the iteration's time; the dump shows up in the counters
        // alone.
        state.SetIterationTime(std::chrono::duration<double>(b - a).count());
    }
    const double n = static_cast<double>(state.iterations());
    const double textNs = std::chrono::duration<double, std::nano>(text).count() / n;
    const double dumpNs = std::chrono::duration<double, std::nano>(dump).count() / n;
    state.counters["text_ns"] = textNs;
    state.counters["tree_dump_ns"] = dumpNs;
    // 1500 ns for the text against 1000 ns for the dump gives 1.5, the limit of the goal.
    state.counters["ratio_vs_tree_dump"] = dumpNs > 0.0 ? textNs / dumpNs : 0.0;
}
// UseManualTime makes the benchmark report the times passed to SetIterationTime.
BENCHMARK(BM_SaveData_TextVsTreeDump)->UseManualTime();

void BM_SaveData_StoreAndFlush(benchmark::State& state) {
    PrefsDir dir;
    GameData data;
    Fill(data);
    // Built before the loop, so that only setting the string and flushing it are timed.
    const std::string text = JsonHelper::ToJson(data);
    state.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : state) {
        engine::PlayerPrefs::SetString(PlayerPrefsDataProvider::DataKey, text);
        engine::PlayerPrefs::Save();
    }
}
BENCHMARK(BM_SaveData_StoreAndFlush)->Unit(benchmark::kMicrosecond);

void BM_SaveData_Whole(benchmark::State& state) {
    PrefsDir dir;
    GameInstaller installer;
    DataManager manager;
    manager.Initialize(installer, [] {});
    // Filled after Initialize, through the manager's own data object, so SaveData has the full
    // document to write. The cast relies on that object being a GameData.
    Fill(*static_cast<GameData*>(manager.GetDataObject()));
    for (auto _ : state) {
        manager.SaveData();
    }
}
BENCHMARK(BM_SaveData_Whole)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
