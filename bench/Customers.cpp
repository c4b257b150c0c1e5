// The frames of the front customer filling its three money slots from three stacks of 10
// while a deck slot receives a fourth, stepped to their end over the shipped templates and
// pools (the customer and the deck of the scene builders); reported per frame on average,
// and the busiest frame of the sequence: the frame whose fastest run over all iterations is
// the slowest, so that a run the system interrupted does not count (goal: under 0.2 ms).
#include "content/CustomerQueue.h"
#include "content/DeckBuilder.h"
#include "content/Templates.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/customers/CaseController.h"
#include "game/gameplay/customers/CaseManager.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/stacks/StackController.h"

#include "bench/support/BenchGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <vector>

namespace {

class CustomerGame : public BenchGame {
  public:
    CustomerGame()
        : BenchGame("customers", {ManagerEnums::DataManager, ManagerEnums::PoolManager,
                                  ManagerEnums::SettingManager, ManagerEnums::HapticManager}) {
        deck = content::BuildDeck(true);
        queue = content::BuildCustomerQueue()->GetComponent<CaseManager>();
        // A long order: the customer keeps its place however often its slots fill.
        OrderTracker::SetOrders({Order(StackColor::Green, 1000000)});
        while (!OrderTracker::IsBusReady()) {
            Tick();
        }
        customer = queue->CaseController();
        // Keeps the order open: the slot at index 2 would otherwise send the customer away.
        OrderTracker::ActiveOrderCompleted().Remove(
            engine::Delegate<void()>::Bind<&CaseManager::SendBus>(queue));
        for (int i = 0; i < 60; ++i) {
            Tick();
        }
    }

    // Four stacks of 10 on the board's far side, made as a pile makes them (at the origin).
    std::array<StackController*, 4> MakeSources() {
        PoolManager& pool = *GameInstaller::Instance()->SystemLocator().PoolManager();
        std::array<StackController*, 4> sources{};
        for (size_t i = 0; i < sources.size(); ++i) {
            sources[i] = pool.Instantiate<StackController>("Stack");
            sources[i]->Initialize({BankNoteType::Basic, 10, StackColor::Green});
            sources[i]->transform().SetPosition({-3.0f + 2.0f * static_cast<float>(i), 0, -6});
        }
        return sources;
    }
    void Reset(const std::array<StackController*, 4>& sources) {
        for (StackController* slot : customer->_stackControllers) {
            slot->Clear();
        }
        deck->deckSlots[0]->Clear();
        for (StackController* s : sources) {
            s->DestroySelf();
        }
    }

    DeckController* deck = nullptr;
    CaseManager* queue = nullptr;
    CaseController* customer = nullptr;
};

void BM_ThreeMoneySlotsFillingAndADeckSlotReceiving(benchmark::State& state) {
    CustomerGame game;
    double frames = 0;
    // The fastest time of each frame of the sequence, by its index.
    std::vector<double> fastest;
    size_t index = 0;
    auto timedTick = [&] {
        auto start = std::chrono::steady_clock::now();
        game.Tick();
        double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (index == fastest.size()) {
            fastest.push_back(spent);
        }
        fastest[index] = std::min(fastest[index], spent);
        ++index;
        frames += 1;
    };
    for (auto _ : state) {
        state.PauseTiming();
        const std::array<StackController*, 4> sources = game.MakeSources();
        game.Tick();
        state.ResumeTiming();

        index = 0;
        for (size_t i = 0; i < 3; ++i) {
            OrderTracker::DeliverStack(sources[i]);
        }
        StackController& slot = *game.deck->deckSlots[0]->StackController();
        slot.IsTransfering = true;
        engine::Task<void> intoDeck = sources[3]->TransferAllMoney(slot);
        while (!intoDeck.IsCompleted() || sources[2]->IsTransfering) {
            timedTick();
        }
        slot.IsTransfering = false;
        for (int i = 0; i < 7; ++i) {
            timedTick();
        }

        state.PauseTiming();
        game.Reset(sources);
        state.ResumeTiming();
    }
    state.counters["frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["busiest_frame_us"] =
        fastest.empty() ? 0.0 : *std::max_element(fastest.begin(), fastest.end()) * 1e6;
}
BENCHMARK(BM_ThreeMoneySlotsFillingAndADeckSlotReceiving)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
