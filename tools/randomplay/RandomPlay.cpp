/*
 * Plays the real game headlessly at 60 frames per simulated second, with presses derived from a
 * seed, and looks for broken rules after each frame. Play builds a Game, starts it and applies
 * presses until they run out or a fault appears. Simulated time passes only in Game::Frame, which
 * ticks the application, reads new events and log lines, then checks the banknotes, pools and
 * liveness; the first fault sticks and turns later frames into no-ops. Shrink replays shortened
 * lists to find a smaller failing one. A Game takes over process-wide state (prefs directory, log,
 * date source) until it is destroyed, so two must not overlap.
 */
#include "tools/randomplay/RandomPlay.h"

#include "content/MainScene.h"
#include "content/script/BoardCells.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touch.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/LocalTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "game/framework/data/GameData.h"
#include "game/framework/data/PlayerPrefsDataProvider.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/BasicPoolProvider.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/uisystem/UIBase.h"
#include "game/framework/utilities/JsonHelper.h"
#include "game/gameplay/customers/CaseController.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/flow/InGameController.h"
#include "game/gameplay/grid/GridManager.h"
#include "game/gameplay/level/LevelEvents.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/gameplay/map/Map.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/MoneyController.h"
#include "game/gameplay/stacks/StackController.h"
#include "game/store/storescreen/StorePanel.h"
#include "game/ui/screens/LevelEndPanel.h"
#include "game/ui/tutorial/TutorialManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace randomplay {

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
// At 60 frames a second this gives start-up 10 s of game time.
constexpr int StartFrames = 600;
// Describe indexes this by the numeric value of Press::Kind, so the order must follow that enum.
const char* const Kinds[] = {"cell", "empty", "deck", "button", "key D", "key R", "winning"};
// A level that sits settled this long with nothing to tap has stopped answering.
constexpr int StuckFrames = 360;
// The longest a winning press waits for the game to settle before its next tap.
constexpr int SettleFramesLimit = 900;
// The start of the line the game logs when its last line ends a level.
constexpr const char* LastLineWarning = "stopped answering";

// The guided taps of the first level's tutorial; while one runs, only its cell sends.
struct TutorialCell {
    // The row is compared with a node's Cordinate.x and the column with its Cordinate.y.
    TutorialType type;
    int row;
    int column;
};
constexpr TutorialCell TutorialCells[] = {
    {TutorialType::FirstTouch, 3, 4},
    {TutorialType::SecondTouch, 4, 5},
    {TutorialType::ThirdTouch, 3, 6},
};

// The winning tap lists by level number, read once.
const nlohmann::json& WinningTaps() {
    // A missing file gives a null value and malformed text a discarded one, because parsing runs
    // with exceptions off. Neither is an object, which is how PlayWinningTaps notices both and
    // reports a fault.
    static const nlohmann::json taps = [] {
        std::ifstream in(RANDOMPLAY_WINNING_TAPS);
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }();
    return taps;
}

// The values index PlaceNames and go into StateHash, so a new place needs a name at the same
// position, and reordering changes the hashes.
enum class Place : std::uint8_t { Pile, Deck, Customer };
const char* const PlaceNames[] = {"a pile", "a deck slot", "a customer"};

// The result depends on the order of the calls as well as on the values, so StateHash must visit
// its data in a fixed order.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// Gives no point while there is no main camera. Apply then falls back to a point made from the
// press's numbers, and PlayWinningTaps gives up the stretch.
std::optional<engine::Vector2> ScreenOf(const engine::Transform& t) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return std::nullopt;
    }
    const engine::Vector3 p = camera->WorldToScreenPoint(t.position());
    return engine::Vector2{p.x, p.y};
}

} // namespace

// A cell press with a = 17 and wait = 30 reads "cell 17, wait 30". The number is the raw pick,
// before the modulo that chooses a target, except for a winning press, where it is the number of
// taps.
std::string Describe(const Press& press) {
    std::ostringstream out;
    out << Kinds[static_cast<int>(press.kind)];
    if (press.kind == Press::Kind::Winning) {
        out << ' ' << press.a;
    } else if (press.kind != Press::Kind::KeyD && press.kind != Press::Kind::KeyR) {
        out << ' ' << press.a;
        if (press.kind == Press::Kind::Empty) {
            out << ' ' << press.b;
        }
    }
    out << ", wait " << press.wait;
    return out.str();
}

// The list is a pure function of the seed, and a smaller count yields a prefix of a longer list.
// Adding, removing or reordering a draw changes the presses that follow it, so recorded seeds
// would then mean something else.
std::vector<Press> MakePresses(std::uint64_t seed, std::size_t count) {
    // Only the engine's raw output is used: the standard distributions differ between
    // libraries, and a seed must mean the same presses everywhere.
    std::mt19937_64 rng(seed);
    std::vector<Press> presses;
    presses.reserve(count);
    // Spells of patient play (mostly the winning list) and of random tapping (mostly cells),
    // so that some levels are won and others lost.
    bool patient = true;
    for (std::size_t i = 0; i < count; ++i) {
        Press p;
        // The chance to switch is 1 in 30 in a patient spell and 1 in 60 in a random one, so the
        // spells last about 30 and 60 presses on average.
        if (rng() % (patient ? 30 : 60) == 0) {
            patient = !patient;
        }
        const std::uint64_t roll = rng() % 1000;
        // The thresholds are cumulative, out of 1000. Patient play gets 10% cells, 50% winning, 8%
        // empty, 3% deck and 28.8% buttons; random play gets 63% cells, 3% winning and 2% empty,
        // with the same deck and button shares. Rolls 998 and 999 are the two keys, 0.1% each.
        if (roll < (patient ? 100u : 630u)) {
            p.kind = Press::Kind::Cell;
        } else if (roll < (patient ? 600u : 660u)) {
            p.kind = Press::Kind::Winning;
        } else if (roll < 680) {
            p.kind = Press::Kind::Empty;
        } else if (roll < 710) {
            p.kind = Press::Kind::Deck;
        } else if (roll < 998) {
            p.kind = Press::Kind::Button;
        } else if (roll < 999) {
            p.kind = Press::Kind::KeyD;
        } else {
            p.kind = Press::Kind::KeyR;
        }
        // These stay raw 32-bit picks, since how many nodes, slots or buttons there are is known
        // only when the press is applied.
        p.a = static_cast<std::uint32_t>(rng());
        p.b = static_cast<std::uint32_t>(rng());
        // Multiples of 3 become 1000, which in practice means until something else stops the
        // stretch. For the others a % 6 can only be 1, 2, 4 or 5, so the short stretches are 2, 3,
        // 5 or 6 taps: a = 7 gives 1 + 1 = 2.
        if (p.kind == Press::Kind::Winning) {
            // A stretch of the list: often the rest of it, else a few taps.
            p.a = p.a % 3 == 0 ? 1000 : 1 + p.a % 6;
        }
        // A player's pace: the next press 0.1 s to 3 s later (the press and its release take
        // two frames), now and then an idle spell of 10 s.
        const std::uint64_t pause = rng() % 100;
        // The range is 4 to 178 frames; with the two frames of the press that makes 6 to 180, or
        // 0.1 s to 3 s. The idle case, 5 in 100, makes no second draw, so presses do not all use
        // the same number of draws.
        p.wait = static_cast<std::uint16_t>(pause < 95 ? 4 + rng() % 175 : 600);
        presses.push_back(p);
    }
    return presses;
}

struct Game::Impl {
    explicit Impl(std::filesystem::path dir, int level) : dataDir(std::move(dir)), startLevel(level) {}

    // The game's prefs live here during the run. The constructor deletes whatever the directory
    // held.
    std::filesystem::path dataDir;
    int startLevel = 1;
    // The prefs directory in force before this Game, which the destructor puts back.
    std::filesystem::path savedPrefs;
    // The backend is built from the clock, so the clock must be declared first. The application
    // uses clock, backend, date and log, and is declared after them so that it would also be
    // destroyed before them.
    engine::ManualClock clock;
    engine::HeadlessBackend backend{clock};
    engine::ManualDateSource date;
    engine::CaptureSink log;
    std::unique_ptr<engine::Application> app;
    // Index of the first log entry Frame has not read yet, so an entry is examined once.
    std::size_t logSeen = 0;
    // Found by a scan of the scene in Frame and then kept for the rest of the run; null until the
    // scene holds one.
    InGameController* flow = nullptr;
    bool subscribed = false;
    // Set by the level-load handler and cleared at the end of Frame. It tells Check that the
    // banknotes may differ completely from the last frame's.
    bool loadedThisFrame = false;
    // Since the last level load: the level end came, the winning list's taps made, and
    // frames spent settled with nothing that would send.
    bool loaded = false;
    bool ended = false;
    // Also the index of the next tap in the level's winning list, so a later winning press goes on
    // where the previous one stopped.
    std::size_t listTaps = 0;
    // Every third load is played recklessly: a winning press taps piles at random instead.
    bool reckless = false;
    int stuck = 0;
    std::vector<engine::Vector3> customersSeen;

    // Last frame's banknotes and where each was.
    std::unordered_map<const MoneyController*, Place> lastMoney;
    // False until Check has completed once, as there is nothing to compare the first snapshot
    // with.
    bool haveLast = false;
    // The pool provider's running count as last seen; Check reports a fault when it changes.
    std::size_t refusedReturns = 0;

    // Null until the installer has registered its pool manager, or when the provider is of another
    // type. Check passes and Busy returns an empty list in that case, so both can be called from
    // the first frame on.
    BasicPoolProvider* Pools() const {
        GameInstaller* installer = GameInstaller::Instance();
        if (!installer || !installer->ManagerDictionary.ContainsKey(ManagerEnums::PoolManager)) {
            return nullptr;
        }
        return dynamic_cast<BasicPoolProvider*>(installer->SystemLocator().PoolManager()->PoolProvider());
    }
    // Takes a snapshot of the pool's objects in use, in the pool's own order. Objects without the
    // component are left out, and an unknown pool gives an empty list.
    template <typename T> std::vector<T*> Busy(const char* poolId) const {
        std::vector<T*> out;
        if (const BasicPoolProvider* pools = Pools()) {
            if (const auto* busy = pools->BusyObjects(poolId)) {
                for (engine::GameObject* object : *busy) {
                    if (T* c = object->GetComponent<T>()) {
                        out.push_back(c);
                    }
                }
            }
        }
        return out;
    }
    DeckController* Deck() const { return flow ? flow->Deck() : nullptr; }

    // Every stack of the level with the place it is part of, in a fixed order.
    std::vector<std::pair<StackController*, Place>> Places() const {
        // Piles come first, then deck slots, then customers. StateHash mixes the entries in this
        // order, so changing it changes the hashes. A stack reachable from two places is listed
        // twice on purpose: Check finds that fault by the duplicate.
        std::vector<std::pair<StackController*, Place>> out;
        for (BanknoteStack* pile : Busy<BanknoteStack>("BankNoteStack")) {
            for (StackController* stack : pile->Stacks()) {
                out.emplace_back(stack, Place::Pile);
            }
        }
        if (DeckController* deck = Deck()) {
            for (DeckSlot* slot : deck->deckSlots) {
                if (StackController* stack = slot->StackController()) {
                    out.emplace_back(stack, Place::Deck);
                }
            }
        }
        for (CaseController* customer : Busy<CaseController>("Case")) {
            for (StackController* stack :
                 customer->gameObject().GetComponentsInChildren<StackController>(true)) {
                out.emplace_back(stack, Place::Customer);
            }
        }
        return out;
    }

    // Returns the installer only once the given manager is registered, so that callers ask the
    // locator for a manager that is there.
    static GameInstaller* Installer(ManagerEnums manager) {
        GameInstaller* installer = GameInstaller::Instance();
        return installer && installer->ManagerDictionary.ContainsKey(manager) ? installer : nullptr;
    }

    // The level number whose map is loaded now (0 before a map).
    int MapLevel() const {
        // Goes from the current level index to the map and takes the map's own number, which is
        // the key of the winning lists. The index itself is not that number.
        GameInstaller* installer = Installer(ManagerEnums::GridManager);
        if (!installer || !Installer(ManagerEnums::LevelManager)) {
            return 0;
        }
        SystemLocator& locator = installer->SystemLocator();
        const Map* map = locator.GridManager()->GetMapData(locator.LevelManager()->CurrentLevelIndex());
        return map ? map->level : 0;
    }

    // Nothing flying, nothing receiving or sending, no customer moving since the last frame.
    bool Quiet() {
        // No loop here returns early: the customer positions at the end must be refreshed on every
        // call, even when something else already shows movement.
        bool quiet = true;
        for (const MoneyController* m : Busy<MoneyController>("Money")) {
            quiet = quiet && !m->Flight.IsActive();
        }
        for (const auto& [stack, place] : Places()) {
            quiet = quiet && !stack->IsTransfering;
        }
        for (const BanknoteStack* pile : Busy<BanknoteStack>("BankNoteStack")) {
            quiet = quiet && !pile->OnTransfer;
        }
        std::vector<engine::Vector3> customers;
        for (CaseController* customer : Busy<CaseController>("Case")) {
            customers.push_back(customer->transform().position());
        }
        // The lists also differ when their lengths do, so a customer arriving or leaving counts as
        // movement.
        quiet = quiet && customers == customersSeen;
        customersSeen = std::move(customers);
        return quiet;
    }

    // Whether a tap on some pile would send its top stack: to the ready front customer
    // wanting its colour, or into an empty deck slot. While a tutorial step runs only its
    // cell can send.
    bool AnyPileWouldSend() const {
        // This repeats the game's own conditions for sending a stack and has to follow them when
        // they change. If it were stricter than the game, Liveness would report levels that can
        // still be played; if looser, it would miss stuck ones.
        DeckController* deck = Deck();
        if (!flow || !deck) {
            return false;
        }
        const std::shared_ptr<const Order> order = OrderTracker::ActiveOrder();
        bool slotFree = false;
        for (DeckSlot* slot : deck->deckSlots) {
            slotFree = slotFree || slot->IsEmpty();
        }
        // Stays null when no guided step is running, and then no node is ruled out by its
        // position.
        const TutorialCell* step = nullptr;
        if (GameInstaller* installer = Installer(ManagerEnums::TutorialManager)) {
            for (const TutorialCell& cell : TutorialCells) {
                if (installer->SystemLocator().TutorialManager()->GetTutorialState(cell.type) ==
                    TutorialState::Ongoing) {
                    step = &cell;
                    break;
                }
            }
        }
        for (const auto& [key, node] : flow->BasicNodes()) {
            if (step && (node->Cordinate.x != step->row || node->Cordinate.y != step->column)) {
                continue;
            }
            const BanknoteStack* pile = node->GetBanknote();
            const StackController* top = pile ? pile->TopStack() : nullptr;
            // A node under ice, a pile without a filled top stack and a pile in the middle of a
            // transfer cannot answer a tap now.
            if (node->IsIce() || !top || top->IsEmpty() || pile->OnTransfer) {
                continue;
            }
            // A free slot takes a stack of any colour. With the deck full the top stack must match
            // the front order, the order must still want notes and the customer must be ready: a
            // matching stack does not count while OrderCount is 0.
            if (slotFree || (order && top->StackColor() == order->Color && order->OrderCount >= 1 &&
                             OrderTracker::IsBusReady())) {
                return true;
            }
        }
        return false;
    }

    // Every level ends: one that has not ended may not stay settled with nothing to tap.
    std::string Liveness() {
        // Quiet is called before the test so that short-circuiting cannot skip it; its remembered
        // customer positions would otherwise go stale while a level is loading or over.
        const bool quiet = Quiet();
        if (!loaded || ended || OrderTracker::IsLevelEnd() || !quiet || AnyPileWouldSend()) {
            stuck = 0;
            return {};
        }
        // The count covers consecutive frames only, as one frame with movement or a possible tap
        // resets it. Counts 1 to 360 pass and the 361st frame is the fault.
        if (++stuck <= StuckFrames) {
            return {};
        }
        return "level " + std::to_string(MapLevel()) +
               " has not ended and sat settled for 6 s with no pile that would send";
    }

    // A shown screen that keeps presses from the board, if one is.
    static UIBase* BoardBlocker() {
        // The first match in scene order wins. Inactive screens are skipped, since they stay in
        // the scene while hidden.
        if (engine::Scene* scene = engine::Scene::Active()) {
            for (const auto& object : scene->objects()) {
                auto* screen = object->GetComponent<UIBase>();
                if (screen && object->activeInHierarchy() && screen->BlocksBoardInput()) {
                    return screen;
                }
            }
        }
        return nullptr;
    }

    // The level-end screen's button, once a press on it would reach it.
    static engine::Button* EndScreenButton() {
        if (engine::Scene* scene = engine::Scene::Active()) {
            for (const auto& object : scene->objects()) {
                auto* screen = object->GetComponent<LevelEndPanel>();
                engine::Button* button = screen ? screen->levelEndButton : nullptr;
                if (!button || !object->activeInHierarchy() || !button->gameObject().activeInHierarchy() ||
                    !button->gameObject().rectTransform()) {
                    continue;
                }
                const engine::Vector2 centre = button->gameObject().rectTransform()->WorldRect().center();
                // The hit test at the centre must give this very button. While another button lies
                // over it, or the screen takes no presses yet, the button is not reported and the
                // caller keeps waiting.
                if (engine::UISystem::Get().ButtonAt(centre) == button) {
                    return button;
                }
            }
        }
        return nullptr;
    }

    // Settled as a patient player sees it: the level end begun, or nothing moving, no wait
    // pending and the front customer ready.
    bool Settled() {
        // A begun level end counts as settled so that the wait in PlayWinningTaps stops at once
        // and its loop can turn to the end screen.
        if (OrderTracker::IsLevelEnd()) {
            return true;
        }
        const bool quiet = Quiet();
        // Pending tasks are delayed work that may still start a movement, so a still board alone
        // is not enough.
        return quiet && OrderTracker::IsBusReady() && app->tasks().PendingCount() == 0;
    }

    // Returns the first broken rule as text, or an empty string when all hold. The steps build on
    // each other: the pool lists must be sound before they serve as the truth about what is in
    // use, and the places must be collected before flights and the last frame are compared with
    // them.
    std::string Check() {
        BasicPoolProvider* pools = Pools();
        if (!pools) {
            return {};
        }
        // Pools: no object twice, none both free and in use, none handed back twice.
        for (const PoolData& data : pools->allPoolData) {
            // One set serves both lists of a pool, so it catches an object twice in use, twice
            // free, or in both. The set starts afresh for the next pool.
            std::unordered_set<const engine::GameObject*> seen;
            if (const auto* busy = pools->BusyObjects(data.Id)) {
                for (const engine::GameObject* o : *busy) {
                    if (!seen.insert(o).second) {
                        return "pool " + data.Id + " lists an object in use twice";
                    }
                }
            }
            if (const auto* free = pools->FreeObjects(data.Id)) {
                for (const engine::GameObject* o : *free) {
                    if (!seen.insert(o).second) {
                        return "pool " + data.Id + " holds an object twice (free twice, or free and in use)";
                    }
                }
            }
        }
        if (pools->RefusedReturns() != refusedReturns) {
            refusedReturns = pools->RefusedReturns();
            return "an object was handed back to a pool that did not have it in use";
        }

        const std::vector<MoneyController*> busyMoney = Busy<MoneyController>("Money");
        const std::unordered_set<const MoneyController*> inUse(busyMoney.begin(), busyMoney.end());
        std::unordered_map<const MoneyController*, Place> where;
        // For a banknote, the stack whose list holds it. The emplace below fails when another
        // stack already listed the note, which is how a duplicate shows.
        std::unordered_map<const MoneyController*, const StackController*> listedBy;
        const auto places = Places();
        std::set<const StackController*> placeStacks;
        for (const auto& [stack, place] : places) {
            if (!placeStacks.insert(stack).second) {
                return std::string("a stack is part of two places (") + PlaceNames[static_cast<int>(place)] +
                       ")";
            }
            for (const MoneyController* m : stack->MoneyControllers()) {
                if (!inUse.count(m)) {
                    return std::string("a banknote in ") + PlaceNames[static_cast<int>(place)] +
                           " is back in its pool";
                }
                if (!listedBy.emplace(m, stack).second) {
                    return std::string("a banknote is in two places (one is ") +
                           PlaceNames[static_cast<int>(place)] + ")";
                }
                where.emplace(m, place);
            }
        }
        // A pile's stack in use must stand on a pile, and a pile's stack must be in use.
        const std::vector<StackController*> busyStacks = Busy<StackController>("Stack");
        const std::unordered_set<const StackController*> stacksInUse(busyStacks.begin(), busyStacks.end());
        for (const StackController* stack : busyStacks) {
            // Any place will do here, while the reverse test below covers piles only, because deck
            // and customer stacks need not come from the "Stack" pool.
            if (!placeStacks.count(stack)) {
                return "a stack in use is on no pile";
            }
        }
        for (const auto& [stack, place] : places) {
            if (place == Place::Pile && !stacksInUse.count(stack)) {
                return "a pile lists a stack that is back in its pool";
            }
            // A flying banknote is recorded twice in different ways: its source still lists it,
            // while the receiver has it as incoming and is its transform's parent. A note going
            // from a pile to a deck slot is therefore listed by the pile until it lands, and the
            // total of listed notes stays the same throughout the flight.
            for (const MoneyController* m : stack->Incoming()) {
                auto source = listedBy.find(m);
                if (source == listedBy.end() || source->second == stack) {
                    return "a banknote flies into a stack with no source listing it";
                }
                if (m->transform().parent() != &stack->transform()) {
                    return "a banknote flying into a stack is not carried by it";
                }
            }
            // Incoming notes count too, so a wrong send shows as soon as the notes take off: a
            // slot with three red notes and one blue note on its way already holds two colours.
            if (place == Place::Deck) {
                std::set<StackColor> colours;
                for (const MoneyController* m : stack->MoneyControllers()) {
                    colours.insert(m->Color);
                }
                for (const MoneyController* m : stack->Incoming()) {
                    colours.insert(m->Color);
                }
                if (colours.size() > 1) {
                    return "a deck slot holds two colours";
                }
            }
        }
        for (const MoneyController* m : busyMoney) {
            if (!where.count(m)) {
                return "a banknote in use is in no place";
            }
            // The parent of a flying note is its receiver. This catches a receiver that was taken
            // out of the level while notes were still on their way to it.
            if (m->Flight.IsActive()) {
                const engine::Transform* carrier = m->transform().parent();
                const StackController* receiver =
                    carrier ? carrier->gameObject().GetComponent<StackController>() : nullptr;
                if (!receiver || !placeStacks.count(receiver)) {
                    return "a banknote flies into a stack that is no longer part of the level";
                }
            }
        }
        // A note returned in mid-flight would keep moving after the pool hands it out again.
        if (const auto* free = pools->FreeObjects("Money")) {
            for (const engine::GameObject* o : *free) {
                const auto* m = o->GetComponent<MoneyController>();
                if (m && m->Flight.IsActive()) {
                    return "a banknote back in its pool is still flying";
                }
            }
        }
        // Money leaves a level only with a customer; a level load starts a new count.
        if (haveLast && !loadedThisFrame) {
            // A note missing now must have been with a customer in the last snapshot, as customers
            // take their money with them. Notes are told apart by address, which works because the
            // pool keeps its objects.
            for (const auto& [m, place] : lastMoney) {
                if (where.count(m)) {
                    continue;
                }
                if (place != Place::Customer) {
                    return std::string("a banknote of the level vanished from ") +
                           PlaceNames[static_cast<int>(place)];
                }
            }
            for (const auto& [m, place] : where) {
                if (!lastMoney.count(m)) {
                    return std::string("a banknote appeared in ") + PlaceNames[static_cast<int>(place)] +
                           " without a level load";
                }
            }
        }
        // The snapshot is also taken in a load frame, where the comparison is skipped, so the next
        // frame compares with the new level.
        lastMoney.clear();
        for (const auto& [m, place] : where) {
            lastMoney.emplace(m, place);
        }
        haveLast = true;
        return {};
    }
};

Game::Game(std::filesystem::path dataDir, int startLevel)
    : _impl(std::make_unique<Impl>(std::move(dataDir), startLevel)) {
    Impl& g = *_impl;
    // Must be read before SetDirectory below, or the destructor would restore the wrong directory.
    g.savedPrefs = engine::PlayerPrefs::Directory();
    // Deletes the directory with everything in it, so callers must pass one that is theirs to
    // lose. An empty start is what makes two runs with the same presses comparable.
    std::filesystem::remove_all(g.dataDir);
    engine::PlayerPrefs::SetDirectory(g.dataDir);
    // For level 1 or lower nothing is saved, and the game starts as a new player's, tutorial
    // included.
    if (startLevel > 1) {
        // A player who reached that level: it is saved, the tutorial is behind them.
        GameData data;
        data.State["CurrentLevel"] = static_cast<std::uint64_t>(startLevel);
        for (TutorialType step :
             {TutorialType::FirstTouch, TutorialType::SecondTouch, TutorialType::ThirdTouch}) {
            data.TutorialData[step] = TutorialState::Completed;
        }
        engine::PlayerPrefs::SetString(PlayerPrefsDataProvider::DataKey, JsonHelper::ToJson(data));
        engine::PlayerPrefs::Save();
        // Forget what is in memory, so the start-up reads the file.
        engine::PlayerPrefs::SetDirectory(g.dataDir);
    }
    engine::Log::SetConsoleEnabled(false);
    // The sink catches what the game logs. Frame turns errors into faults, and Start waits for a
    // line in it.
    engine::Log::AddSink(&g.log);
    g.app = std::make_unique<engine::Application>(&g.clock);
    g.app->SetBackend(&g.backend);
    // A fixed day, so stored times and anything keyed by the date replay alike.
    g.date.Set(std::chrono::system_clock::time_point(std::chrono::seconds(1'767'225'600)));
    engine::LocalTime::SetSource(&g.date);
}

Game::~Game() {
    Impl& g = *_impl;
    // The application goes first, while the date source, the log sink and the test's prefs
    // directory are still in place, so whatever it reads, logs or saves on its way out does not
    // touch the caller's. The sink must be removed before the log it points to is destroyed with
    // Impl.
    g.app.reset();
    engine::LocalTime::SetSource(nullptr);
    engine::Log::RemoveSink(&g.log);
    engine::Log::SetConsoleEnabled(true);
    engine::PlayerPrefs::SetDirectory(g.savedPrefs);
}

// To be called once, before any Apply. On false the reason is in the fault.
bool Game::Start() {
    Impl& g = *_impl;
    try {
        content::BuildMainScene();
    } catch (const std::exception& e) {
        _fault = std::string("building the main scene threw: ") + e.what();
        return false;
    }
    // Being ready takes the event subscription, the flow controller with its deck, and the log
    // line below. That line is matched by its text, so rewording it in the game makes every start
    // time out.
    for (int i = 0; i < StartFrames && _fault.empty(); ++i) {
        Frame();
        // Presses start once start-up is over: before it, the game is not there to play.
        if (g.subscribed && g.flow && g.flow->Deck() &&
            g.log.ContainsPart(engine::LogLevel::Info, "All Managers are ready!")) {
            return true;
        }
    }
    // A fault that ended the loop is kept, as it says more than the timeout.
    if (_fault.empty()) {
        _fault = "start-up never got ready";
    }
    return false;
}

// Advances the game by one step and then looks at the result. Events and log lines are taken in
// before Check and Liveness, which rely on the load and end flags being current.
void Game::Frame() {
    Impl& g = *_impl;
    // After a fault nothing moves any more, so the loops and the press and release pairs around
    // this call need no checks of their own to leave the state as it was at the fault.
    if (!_fault.empty()) {
        return;
    }
    try {
        // The clock counts in milliseconds, about 16.67 a frame, and moves before the tick so that
        // the tick sees the new time.
        g.clock.Advance(FrameSeconds * 1000.0);
        g.app->Tick(FrameSeconds);
    } catch (const std::exception& e) {
        _fault = std::string("an exception escaped the frame: ") + e.what();
    } catch (...) {
        _fault = "an exception escaped the frame";
    }
    ++_frames;
    // Tried again in each frame until the installer has an event manager, then never again, or one
    // level end would be counted twice. The handlers capture this Game, so it must stay at its
    // address.
    if (!g.subscribed) {
        GameInstaller* installer = GameInstaller::Instance();
        if (installer && installer->ManagerDictionary.ContainsKey(ManagerEnums::EventManager)) {
            EventManager* events = installer->SystemLocator().EventManager();
            events->Subscribe<Events::OnLevelLoaded>(engine::Delegate<void()>([this] {
                ++_levelsLoaded;
                _impl->loadedThisFrame = true;
                _impl->loaded = true;
                _impl->ended = false;
                _impl->listTaps = 0;
                // Loads 3, 6, 9 and so on are the reckless ones.
                _impl->reckless = _levelsLoaded % 3 == 0;
                _impl->stuck = 0;
            }));
            events->Subscribe<Events::LevelEndEvent>(
                engine::Delegate<void(const Events::LevelEndEvent&)>([this](const Events::LevelEndEvent& e) {
                    // A level raises one end per load.
                    if (_impl->ended && _fault.empty()) {
                        _fault = "a level raised a second level end";
                    }
                    _impl->ended = true;
                    ++(e.IsWin ? _wins : _losses);
                }));
            g.subscribed = true;
        }
    }
    if (!g.flow) {
        if (engine::Scene* scene = engine::Scene::Active()) {
            for (const auto& object : scene->objects()) {
                if (auto* flow = object->GetComponent<InGameController>()) {
                    g.flow = flow;
                    break;
                }
            }
        }
    }
    // All new entries are read even after a fault, but only the first fault is kept.
    const auto& entries = g.log.Entries();
    for (; g.logSeen < entries.size(); ++g.logSeen) {
        if (entries[g.logSeen].level == engine::LogLevel::Error && _fault.empty()) {
            _fault = "error logged: " + entries[g.logSeen].message;
        }
        // The rules alone must end every level.
        if (entries[g.logSeen].level == engine::LogLevel::Warning &&
            entries[g.logSeen].message.find(LastLineWarning) != std::string::npos && _fault.empty()) {
            _fault = "the last line ended a level: " + entries[g.logSeen].message;
        }
    }
    // Check goes first because Liveness reasons about the same piles, slots and flights and means
    // little when those are inconsistent.
    if (_fault.empty()) {
        _fault = g.Check();
    }
    if (_fault.empty()) {
        _fault = g.Liveness();
    }
    // A load since the last check (in this frame or between frames) has been seen.
    g.loadedThisFrame = false;
    // Added once, since a faulted Game leaves Frame at the top. The result reads like "frame 812:
    // a deck slot holds two colours".
    if (!_fault.empty()) {
        _fault = "frame " + std::to_string(_frames) + ": " + _fault;
    }
}

// Cell, deck and button presses look for a target and leave its screen point in at. Keys and
// winning stretches run their own frames and skip the touch below. The wait comes last for every
// kind.
void Game::Apply(const Press& press) {
    Impl& g = *_impl;
    std::optional<engine::Vector2> at;
    const engine::Vector2 screen = g.backend.ScreenSize();
    switch (press.kind) {
    case Press::Kind::Cell:
        if (g.flow && !g.flow->BasicNodes().empty()) {
            // Mostly a node that holds a pile, now and then any node.
            std::vector<const BasicNode*> nodes;
            for (const auto& [key, node] : g.flow->BasicNodes()) {
                // One press in four allows any node; the others consider only nodes that are not
                // empty.
                if (press.b % 4 == 0 || !node->IsEmpty()) {
                    nodes.push_back(node);
                }
            }
            if (!nodes.empty()) {
                // With 5 candidates a = 17 picks index 2. The pick depends on the board at this
                // moment, so the same press may hit another node once earlier presses are removed.
                at = ScreenOf(nodes[press.a % nodes.size()]->transform());
            }
        }
        break;
    case Press::Kind::Deck:
        if (DeckController* deck = g.Deck(); deck && !deck->deckSlots.empty()) {
            at = ScreenOf(deck->deckSlots[press.a % deck->deckSlots.size()]->transform());
        }
        break;
    case Press::Kind::Button: {
        // Every button a press on its centre reaches, in scene order.
        std::vector<engine::Vector2> centres;
        if (engine::Scene* scene = engine::Scene::Active()) {
            for (const auto& object : scene->objects()) {
                auto* button = object->GetComponent<engine::Button>();
                if (!button || !object->activeInHierarchy() || !object->rectTransform()) {
                    continue;
                }
                const engine::Vector2 centre = object->rectTransform()->WorldRect().center();
                // Leaves out buttons that lie under something else, where the touch would go to
                // another target.
                if (engine::UISystem::Get().ButtonAt(centre) == button) {
                    centres.push_back(centre);
                }
            }
        }
        if (!centres.empty()) {
            at = centres[press.a % centres.size()];
        }
        break;
    }
    case Press::Kind::KeyD:
    case Press::Kind::KeyR:
        engine::Keyboard::Instance().InjectKeyDown(press.kind == Press::Kind::KeyD ? engine::Key::D
                                                                                   : engine::Key::R);
        Frame();
        break;
    case Press::Kind::Empty:
        break;
    case Press::Kind::Winning:
        PlayWinningTaps(press.a, press.b);
        break;
    }
    if (press.kind != Press::Kind::KeyD && press.kind != Press::Kind::KeyR &&
        press.kind != Press::Kind::Winning) {
        // Empty presses always end up here, and so do presses whose target does not exist yet,
        // such as a deck press without a deck. The lower bound of 1 avoids a modulo by zero on a
        // screen without size. On a width of 1080, a = 2500 gives x = 340.
        if (!at) {
            const auto w = static_cast<std::uint32_t>(std::max(1.0f, screen.x));
            const auto h = static_cast<std::uint32_t>(std::max(1.0f, screen.y));
            at = engine::Vector2{static_cast<float>(press.a % w), static_cast<float>(press.b % h)};
        }
        // Press and release need a frame each, so that the game sees the touch go down before it
        // goes up.
        engine::Touch::Instance().InjectDown(0, *at);
        Frame();
        engine::Touch::Instance().InjectUp(0, *at);
        Frame();
    }
    for (int i = 0; i < press.wait && _fault.empty(); ++i) {
        Frame();
    }
}

// Makes up to count taps, fewer when the level ends, a screen will not close, the list is used up
// or a fault appears. The choice matters only in reckless levels, where it seeds the picks.
void Game::PlayWinningTaps(std::uint32_t count, std::uint32_t choice) {
    Impl& g = *_impl;
    const nlohmann::json& all = WinningTaps();
    if (!all.is_object()) {
        _fault = "the winning tap lists cannot be read";
        return;
    }
    // A patient player: goes on from a level end with its screen's button, closes the store,
    // and waits for the game to settle before each tap of the list.
    int closes = 0;
    // The loop header does not advance i: only a tap that was made counts, while closing the store
    // or finding the board changed during a wait goes round again for free.
    for (std::uint32_t i = 0; i < count && _fault.empty() && g.loaded;) {
        // Waits up to 900 frames, 15 s, for the end screen's button. The stretch stops here
        // whether or not it was found, so it does not run on into the next level.
        if (g.ended || OrderTracker::IsLevelEnd()) {
            // The screens are looked for every tenth frame: a scan of the scene costs.
            engine::Button* next = nullptr;
            for (int f = 0;
                 f < SettleFramesLimit && _fault.empty() && !(f % 10 == 0 && (next = g.EndScreenButton()));
                 ++f) {
                Frame();
            }
            if (next) {
                PressButton(*next);
            }
            return;
        }
        if (UIBase* blocker = g.BoardBlocker()) {
            // Only the store can be closed; any other blocking screen ends the stretch. The fourth
            // close in one stretch gives up too, so a store that keeps coming back cannot hold the
            // loop forever.
            auto* store = dynamic_cast<StorePanel*>(blocker);
            if (!store || !store->closeButton || ++closes > 3 || !PressButton(*store->closeButton)) {
                return;
            }
            // Gives the store up to 2 s to go away, looking at every tenth frame. If it is still
            // there, the next round presses its button again.
            for (int f = 0; f < 120 && _fault.empty() && (f % 10 != 0 || g.BoardBlocker() == blocker); ++f) {
                Frame();
            }
            continue;
        }
        // Looked up anew in each round, since the level can change while frames run. A reckless
        // level needs no list, so this may be the end iterator there and must not be dereferenced
        // outside the other branch.
        const auto list = all.find(std::to_string(g.MapLevel()));
        if (!g.reckless && (list == all.end() || g.listTaps >= list->size())) {
            return;
        }
        // After 900 frames without settling the tap is made all the same, as the next one in the
        // list.
        for (int f = 0; f < SettleFramesLimit && _fault.empty() && !g.Settled(); ++f) {
            Frame();
        }
        // The waiting frames may have ended the level or opened a screen. Going round again lets
        // the cases at the top of the loop deal with that before a tap is spent.
        if (!_fault.empty() || g.ended || OrderTracker::IsLevelEnd() || g.BoardBlocker()) {
            continue;
        }
        std::optional<engine::Vector2> at;
        if (g.reckless) {
            std::vector<const BasicNode*> piles;
            for (const auto& [key, node] : g.flow->BasicNodes()) {
                if (!node->IsEmpty() && node->GetBanknote()->StackCount() > 0) {
                    piles.push_back(node);
                }
            }
            if (piles.empty()) {
                return;
            }
            // Steps a small generator that wraps at 32 bits, so the picks follow from the press
            // alone and replay alike. The lowest 8 bits are dropped because they repeat after
            // short cycles in a generator of this kind.
            choice = choice * 1664525u + 1013904223u;
            at = ScreenOf(piles[(choice >> 8) % piles.size()]->transform());
        } else {
            // An entry is a row and column pair. It is used up as soon as it is read. Other kinds
            // of press may have tapped piles in between, so following the list does not guarantee
            // a win.
            const nlohmann::json& cell = (*list)[g.listTaps++];
            at = content::script::CellScreenPoint(cell.at(0).get<int>(), cell.at(1).get<int>());
        }
        if (!at) {
            return;
        }
        engine::Touch::Instance().InjectDown(0, *at);
        Frame();
        engine::Touch::Instance().InjectUp(0, *at);
        Frame();
        ++i;
    }
}

// Returns false without running a frame when a touch on the centre would not reach the button. On
// true two frames have passed. Only the stored centre is used after the first of them, because the
// button's handler may change or destroy the object.
bool Game::PressButton(engine::Button& button) {
    engine::GameObject& object = button.gameObject();
    if (!object.activeInHierarchy() || !object.rectTransform()) {
        return false;
    }
    const engine::Vector2 centre = object.rectTransform()->WorldRect().center();
    if (engine::UISystem::Get().ButtonAt(centre) != &button) {
        return false;
    }
    engine::Touch::Instance().InjectDown(0, centre);
    Frame();
    engine::Touch::Instance().InjectUp(0, centre);
    Frame();
    return true;
}

// Sums up the visible state so that two runs of the same presses can be compared. Only counts,
// colours, places and indices go in, never addresses, as those differ between runs.
std::uint64_t Game::StateHash() const {
    const Impl& g = *_impl;
    std::uint64_t h = 1469598103934665603ull;
    GameInstaller* installer = GameInstaller::Instance();
    if (installer && installer->ManagerDictionary.ContainsKey(ManagerEnums::LevelManager)) {
        h = Mix(h,
                static_cast<std::uint64_t>(installer->SystemLocator().LevelManager()->CurrentLevelIndex()));
    }
    for (const Order& order : OrderTracker::Orders()) {
        h = Mix(h, static_cast<std::uint64_t>(order.Color));
        h = Mix(h, static_cast<std::uint64_t>(order.OrderCount));
    }
    if (const auto active = OrderTracker::ActiveOrder()) {
        h = Mix(h, static_cast<std::uint64_t>(active->OrderCount));
    }
    h = Mix(h, OrderTracker::IsBusReady() ? 1 : 2);
    for (const auto& [stack, place] : g.Places()) {
        h = Mix(h, static_cast<std::uint64_t>(place));
        h = Mix(h, static_cast<std::uint64_t>(stack->Count()));
        h = Mix(h, static_cast<std::uint64_t>(stack->StackColor()));
    }
    if (const BasicPoolProvider* pools = g.Pools()) {
        for (const PoolData& data : pools->allPoolData) {
            const auto* busy = pools->BusyObjects(data.Id);
            // A pool without a list of objects in use counts as having none, so the number of
            // mixed values stays the same.
            h = Mix(h, busy ? busy->size() : 0);
        }
    }
    h = Mix(h, static_cast<std::uint64_t>(_levelsLoaded));
    return h;
}

// Keyed by the path relative to the data directory, so runs in different directories can be
// compared. A directory that cannot be opened gives an empty map, not an exception.
std::map<std::string, std::string> Game::StoredFiles() const {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(_impl->dataDir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) {
            continue;
        }
        // Binary mode keeps the bytes as stored, without line-end conversion.
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[std::filesystem::relative(it->path(), _impl->dataDir).string()] = text.str();
    }
    return files;
}

// Each call builds a new Game, which wipes the directory, so nothing carries over from an earlier
// play through the stored files.
Outcome Play(const std::vector<Press>& presses, const std::filesystem::path& dataDir, int startLevel) {
    Outcome out;
    Game game(dataDir, startLevel);
    if (!game.Start()) {
        out.ok = false;
        out.fault = game.Fault();
        return out;
    }
    for (const Press& press : presses) {
        game.Apply(press);
        // Counted before the fault is looked at, so the number includes the failing press. Shrink
        // depends on this when it cuts a list to that length.
        ++out.presses;
        if (!game.Fault().empty()) {
            out.ok = false;
            out.fault = game.Fault();
            break;
        }
    }
    out.levels = game.LevelsLoaded();
    out.wins = game.Wins();
    out.losses = game.Losses();
    out.frames = game.Frames();
    return out;
}

// The budget limits the trial plays; the first play, which confirms the failure, is not counted.
// Any fault makes a trial a failure, so the shortened list may end in a different fault from the
// one it started with.
std::vector<Press> Shrink(std::vector<Press> failing, const std::filesystem::path& dataDir, int startLevel,
                          int budget) {
    Outcome first = Play(failing, dataDir, startLevel);
    if (first.ok) {
        return failing;
    }
    // Presses after the failing one were never applied. When start-up itself fails the count is 0
    // and the result is an empty list.
    failing.resize(first.presses);
    std::size_t chunk = std::max<std::size_t>(1, failing.size() / 2);
    while (budget > 0 && failing.size() > 1) {
        bool removed = false;
        // The failing press itself stays last; chunks before it are tried away.
        for (std::size_t start = 0; start + 1 < failing.size() && budget > 0;) {
            // With 8 presses and a chunk of 4, the first trial drops presses 0 to 3. If that
            // passes, start moves to 4 and end is capped at 7, so the second drops 4 to 6 and
            // keeps press 7.
            const std::size_t end = std::min(start + chunk, failing.size() - 1);
            std::vector<Press> trial(failing.begin(), failing.begin() + static_cast<std::ptrdiff_t>(start));
            trial.insert(trial.end(), failing.begin() + static_cast<std::ptrdiff_t>(end), failing.end());
            --budget;
            const Outcome o = Play(trial, dataDir, startLevel);
            if (!o.ok) {
                // The shorter list may fail earlier, so it is cut again. Start stays where it is,
                // because the presses after the removed chunk have moved up to that position.
                trial.resize(o.presses);
                failing = std::move(trial);
                removed = true;
            } else {
                start = end;
            }
        }
        // The chunk is halved only after a pass that removed nothing; otherwise the same size is
        // tried again. A fruitless pass with single presses ends the search, as no press before
        // the last can then be dropped alone without losing the failure.
        if (!removed) {
            if (chunk == 1) {
                break;
            }
            chunk = std::max<std::size_t>(1, chunk / 2);
        }
    }
    return failing;
}

} // namespace randomplay
