/*
 * Drives a level from load to end: events and presses come in, and sends, outline ways and level
 * ends go out. LoadGame fills the node list and index that the loss checks and the outline search
 * read. A full deck leads through CheckCharacters to one delayed re-check, tied to its load by
 * _loadCount, while Update ends a settled level in which no pile would send. StartUp must have
 * subscribed before the deck announces itself, since _deckController is set only by that event.
 */
#include "game/gameplay/flow/InGameController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/framework/analytics/AnalyticEvents.h"
#include "game/framework/analytics/AnalyticsManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/haptics/HapticManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/installer/WaitForManager.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/flow/InGameLoss.h"
#include "game/gameplay/flow/InGameTutorial.h"
#include "game/gameplay/grid/GridManager.h"
#include "game/gameplay/level/LevelEvents.h"
#include "game/gameplay/level/LevelLiveness.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/gameplay/map/Map.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/StackController.h"

#include <cmath>
#include <string>

namespace {

using Handler = engine::Delegate<void()>;

SystemLocator& Locator() {
    return GameInstaller::Instance()->SystemLocator();
}

// Cordinate keeps the row in x and the column in y; reading it through Row and Column keeps the
// two from being swapped.
int Row(const BasicNode& node) {
    return node.Cordinate.x;
}
int Column(const BasicNode& node) {
    return node.Cordinate.y;
}

} // namespace

void InGameController::Awake() {
    StartUp().Forget();
}

engine::Task<void> InGameController::StartUp() {
    co_await WaitForManager(ManagerEnums::EventManager, "InGameController");
    EventManager* events = Locator().EventManager();
    events->Subscribe<Events::DeckInitialized>(
        engine::Delegate<void(const Events::DeckInitialized&)>::Bind<&InGameController::DeckInitialized>(
            this));
    events->Subscribe<Events::RestartLevelButton>(Handler::Bind<&InGameController::RestartGame>(this));
    events->Subscribe<Events::NextLevelButton>(Handler::Bind<&InGameController::NextLevel>(this));
    events->Subscribe<Events::DeckIsFull>(Handler::Bind<&InGameController::CheckCharacters>(this));
    events->Subscribe<Events::OnGameStart>(Handler::Bind<&InGameController::LoadGame>(this));
    events->Subscribe<Events::LevelEndEvent>(Handler::Bind<&InGameController::OnLevelEnd>(this));
    // Registered in the same frame as the event manager when the installer lists it; waiting
    // keeps a configuration that lists it later from failing here.
    if (!GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::InputManager)) {
        co_await WaitForManager(ManagerEnums::InputManager, "InGameController");
    }
    Locator().InputManager()->PointerDown +=
        PointerHandler<PointerDownEventArgs>::Bind<&InGameController::OnTap>(this);
}

void InGameController::DeckInitialized(const Events::DeckInitialized& e) {
    _deckController = e.DeckController;
}

void InGameController::LoadGame() {
    SystemLocator& locator = Locator();
    const int level = locator.LevelManager()->CurrentLevelIndex();
    GridManager* grid = locator.GridManager();
    Map* map = grid->GetMapData(level);
    grid->InitializeMap(level);
    // From here on a re-check begun under an earlier load no longer matches: one started with 3
    // finds 4 after its delay and ends without a loss.
    ++_loadCount;
    _hasBoard = map != nullptr;
    if (map) {
        OrderTracker::SetOrders(std::vector<Order>(map->orders.begin(), map->orders.end()));
        SetLevelData(*map, level);
    } else {
        engine::Log::Error("InGameController: no map for level " + std::to_string(level));
        // Without a map both lists are emptied, so no lookup reaches a node of the earlier level.
        // _hasBoard is false as well, which keeps Update from ending this state as a loss.
        _BasicNodeDictionary.clear();
        _nodeIndex.clear();
    }
    // Runs after the piles are created, because the search reads whether each node is empty.
    CheckOutline();
    // Lets the new level start a re-check of its own, even if the last one ended in a dead end.
    _isDeckFull = false;
    locator.AnalyticsManager()->SendEvent(AnalyticEvents::Level_Started(level));
    locator.EventManager()->Trigger(Events::OnLevelLoaded(level));
    TutorialCheck().Forget();
}

void InGameController::SetLevelData(const Map& map, int level) {
    _BasicNodeDictionary.clear();
    _nodeIndex.clear();
    for (BaseNode* node : Locator().GridManager()->GetBaseNodes()) {
        auto* basic = node ? node->gameObject().GetComponent<BasicNode>() : nullptr;
        if (!basic) {
            continue;
        }
        // The grid gives every cell one node; should two share a cell, the first one counts.
        if (_nodeIndex.emplace(std::make_pair(Row(*basic), Column(*basic)), basic).second) {
            _BasicNodeDictionary.emplace_back(
                engine::Vector2{static_cast<float>(Row(*basic)), static_cast<float>(Column(*basic))}, basic);
        }
    }
    for (const CharacterColorCoordinates& pile : map.characterColorCoordinates) {
        // Entries of other slot types get no stack here and are passed over silently, unlike an
        // entry without a node, which is logged.
        if (pile.slotType != SlotType::Basic && pile.slotType != SlotType::Invisible &&
            pile.slotType != SlotType::Ice) {
            continue;
        }
        const float row = pile.coordinates.x;
        const float column = pile.coordinates.y;
        // The coordinates are floats. The cast alone would turn row 2.5 into row 2 and put the
        // pile on a wrong node, so a fractional value counts as having no node.
        BasicNode* node = (row == std::floor(row) && column == std::floor(column))
                              ? NodeAt(static_cast<int>(row), static_cast<int>(column))
                              : nullptr;
        if (!node) {
            // A fault in the level's data: that pile is left out, the others are built.
            engine::Log::Error("Level " + std::to_string(level) + ": no board node at row " +
                               std::to_string(row) + ", column " + std::to_string(column) +
                               " for a pile; the pile is left out");
            continue;
        }
        node->CreateStack(pile.banknoteStackDataList);
    }
}

BasicNode* InGameController::NodeAt(int row, int column) const {
    auto it = _nodeIndex.find({row, column});
    return it == _nodeIndex.end() ? nullptr : it->second;
}

void InGameController::NextLevel() {
    // LoadGame reads the current level index afresh, so the level has to be completed before it
    // runs. The tutorial steps are ended while the old board is still the loaded one.
    Locator().LevelManager()->LevelComplete();
    InGameTutorial::EndRunningSteps();
    LoadGame();
}

void InGameController::OnLevelEnd() {
    InGameTutorial::EndRunningSteps();
}

void InGameController::RestartGame() {
    LoadGame();
}

void InGameController::OnTap(void*, std::shared_ptr<PointerDownEventArgs> e) {
    // This only logs and the press goes on: while the customer is not ready, a pile can still send
    // its stack into an empty deck slot.
    if (!OrderTracker::IsBusReady()) {
        engine::Log::Info("BUS NOT READY YET");
    }
    if (!e || !e->Target()) {
        engine::Log::Info("No target found");
        return;
    }
    auto* node = e->Target()->GetComponent<BasicNode>();
    if (!node) {
        engine::Log::Info("No BasicNode found");
        return;
    }
    if (node->IsIce()) {
        engine::Log::Info("Node is Ice");
        return;
    }
    // Felt for every press on a node that is not ice, even when the gate then takes the press or
    // the pile has nothing to send.
    Locator().HapticManager()->Light();
    // Asked before the deck is tested, so a guided step can complete even while no deck is known.
    if (TutorialGate(*node)) {
        return;
    }
    if (!_deckController) {
        engine::Log::Warning("InGameController: no deck yet, the press sends nothing");
        return;
    }
    node->TrySendStack(*_deckController);
    // A send may change which nodes are empty, and the ways depend on that, so they are worked out
    // again.
    CheckOutline();
}

bool InGameController::TutorialGate(BasicNode& node) {
    return InGameTutorial::TakePress(node, _deckController);
}

engine::Task<void> InGameController::TutorialCheck() {
    return InGameTutorial::CheckFirstTouch(TutorialCheckMs);
}

bool InGameController::HasWayOut(StackColor c) const {
    return InGameLoss::HasWayOut(c, _BasicNodeDictionary, _deckController);
}

void InGameController::CheckCharacters() {
    const std::shared_ptr<const Order> order = OrderTracker::ActiveOrder();
    // Without an active order there is no colour to be stuck on, so a full deck alone starts
    // nothing.
    if (!order || HasWayOut(order->Color)) {
        return;
    }
    // Once the level end has begun (the last customer served), a full deck loses nothing.
    if (OrderTracker::IsLevelEnd()) {
        return;
    }
    // Events::DeckIsFull can come again and again during one dead end; only the first one starts a
    // re-check.
    if (_isDeckFull) {
        return;
    }
    // Stays set until the re-check finds a way out or a level is loaded, also after the loss has
    // been raised.
    _isDeckFull = true;
    DelayedCheck(_loadCount).Forget();
}

engine::Task<void> InGameController::DelayedCheck(int load) {
    // Held in the coroutine's frame until the re-check has decided, so its scope covers the whole
    // delay.
    const LevelActivity waiting;
    co_await engine::Delay(LossRecheckMs);
    // Begun in a level that is no longer played: the new level has its own checks.
    if (load != _loadCount || OrderTracker::IsLevelEnd()) {
        // _isDeckFull is left alone here: after another load it belongs to that load's own
        // re-check.
        co_return;
    }
    const std::shared_ptr<const Order> order = OrderTracker::ActiveOrder();
    if (!order || HasWayOut(order->Color)) {
        // A way out after all: a later dead end in this level starts a new re-check.
        _isDeckFull = false;
        co_return;
    }
    OrderTracker::RaiseLevelEnd(false, false);
}

bool InGameController::WouldSend(const BasicNode& node) const {
    return InGameLoss::WouldSend(node, _deckController);
}

InGameController::Liveness InGameController::CheckLiveness() const {
    Liveness liveness;
    // False before the first load and on a load without a map. Both the begun and the raised level
    // end are tested, so Update does not end a level again whose end is already raised.
    liveness.playing =
        _loadCount > 0 && _hasBoard && !OrderTracker::IsLevelEnd() && !OrderTracker::IsLevelEndRaised();
    liveness.settled = LevelActivity::Settled();
    liveness.anyPileWouldSend = InGameLoss::AnyPileWouldSend(_BasicNodeDictionary, _deckController);
    return liveness;
}

void InGameController::Update() {
    // The tutorial calls below go through the tutorial manager, so nothing runs until it is
    // registered and a level has been loaded.
    if (_loadCount == 0 ||
        !GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::TutorialManager)) {
        return;
    }
    InGameTutorial::EndStepsWithoutPile();
    // Cheapest first: most frames something is under way.
    if (!_deckController || !LevelActivity::Settled()) {
        return;
    }
    const Liveness liveness = CheckLiveness();
    // Only two of the three answers are tested, as settled was already required above.
    if (!liveness.playing || liveness.anyPileWouldSend) {
        return;
    }
    // The warning is put together before the end is raised, so it describes the state that led to
    // it.
    engine::Log::Warning(InGameLoss::StoppedAnswering(Locator().LevelManager()->CurrentLevelIndex(),
                                                      _BasicNodeDictionary, *_deckController));
    OrderTracker::RaiseLevelEnd(false, false);
}

void InGameController::CheckOutline() {
    RunOutlineSearch();
    _outline.ForEachWay<BasicNode*>(_outlineNodes, _outlinePath,
                                    [this](int i, std::span<BasicNode* const> way) {
                                        _BasicNodeDictionary[static_cast<size_t>(i)].second->SetPath(way);
                                    });
}

std::vector<BasicNode*> InGameController::FindPath(BasicNode* start) {
    if (!start) {
        return {};
    }
    // Searches afresh on each call, so the way fits the nodes that are empty now. The caller gets
    // a copy, because _outlinePath is reused by the next search.
    RunOutlineSearch();
    return WayFrom(*start) ? _outlinePath : std::vector<BasicNode*>{};
}

void InGameController::RunOutlineSearch() {
    _outlineCells.clear();
    _outlineNodes.clear();
    // Cells and nodes are added in the order of _BasicNodeDictionary, so index i means the same
    // node in all three. CheckOutline and WayFrom turn the search's indices back into nodes on
    // that ground.
    for (const auto& [key, node] : _BasicNodeDictionary) {
        _outlineCells.push_back({Row(*node), Column(*node), node->IsEmpty()});
        _outlineNodes.push_back(node);
    }
    // The last node's row is the target: with a last node at row 6, ways lead to row 6. back()
    // must not be called on an empty vector, hence the 0.
    _outline.Run(_outlineCells, _outlineCells.empty() ? 0 : _outlineCells.back().row);
}

bool InGameController::WayFrom(BasicNode& start) {
    _outlinePath.clear();
    std::span<const int> steps;
    // True with no steps means start already lies in the target row; the way is then start alone.
    if (!_outline.WayFrom(Row(start), Column(start), steps)) {
        return false;
    }
    // The steps leave out the start, so it is put in front here.
    _outlinePath.push_back(&start);
    for (int cell : steps) {
        _outlinePath.push_back(_BasicNodeDictionary[static_cast<size_t>(cell)].second);
    }
    return true;
}

bool InGameController::CheckPath(BasicNode* start) {
    return !FindPath(start).empty();
}
