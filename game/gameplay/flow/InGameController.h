#pragma once
// The in-level controller: loads a level (board, piles, orders), turns every press on the
// board into a send from its pile, lets the tutorial gate presses while one of its steps
// runs, detects the loss when the deck is full and moves to the next level or restarts.
// It acts only on bus events, the input manager's presses and the delayed checks it starts
// itself; it lives for the whole run and never unsubscribes.
//
// Start-up (from Awake) waits for the event manager, then subscribes, Events::DeckInitialized
// first; enable the deck only after that, or the deck stays unknown and presses send nothing.
//
// A loss: Events::DeckIsFull with no stack of the active colour on top of a pile or in the
// deck starts one re-check; 5000 ms later, if there is still no way out, Events::LevelEndEvent
// (loss) is raised. A re-check that finds a way out lets a later dead end start a new one; a
// re-check begun in an earlier level load, or one that ends after the level end has begun,
// does nothing.
//
// The last line: a level whose end has not begun that is settled (LevelLiveness.h) while no
// pile would send a stack if tapped ends as a loss at once, with one warning naming the
// state. Every level end completes a running tutorial step, which hides its cover; so does
// loading the next level.
//
// The members keep the flow; the tutorial's part is in InGameTutorial, the loss rule's
// questions in InGameLoss and the ways over the board in OutlineSearch, all beside it.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/framework/input/PointerEventArgs.h"
#include "game/gameplay/flow/OutlineSearch.h"
#include "game/gameplay/stacks/StackColor.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class BasicNode;
class DeckController;
class Map;

namespace Events {
struct DeckInitialized;
}

class InGameController : public engine::Component {
  public:
    static constexpr int TutorialCheckMs = 1000;
    static constexpr int LossRecheckMs = 5000;

    void LoadGame();
    void NextLevel();
    void RestartGame();
    void CheckCharacters();
    void DeckInitialized(const Events::DeckInitialized& e);
    void OnTap(void* sender, std::shared_ptr<PointerDownEventArgs> e);

    // The shortest way (start first) from start over empty nodes to the row of the board's
    // last node (see OutlineSearch); empty when there is none.
    std::vector<BasicNode*> FindPath(BasicNode* start);
    // Whether such a way exists. Nothing in the game asks.
    bool CheckPath(BasicNode* start);

    // The current level's nodes in the grid's order, keyed by (row, column).
    const std::vector<std::pair<engine::Vector2, BasicNode*>>& BasicNodes() const {
        return _BasicNodeDictionary;
    }
    DeckController* Deck() const { return _deckController; }
    bool IsDeckFull() const { return _isDeckFull; }

    struct Liveness {
        // A level is loaded and its end has not begun.
        bool playing = false;
        // Nothing under way (LevelLiveness.h).
        bool settled = false;
        // Some pile would send a stack if tapped now.
        bool anyPileWouldSend = false;
    };
    Liveness CheckLiveness() const;
    // Whether a tap on the node would send its pile's top stack: judged from the board, the
    // deck and the customer only (the tutorial and screens that hold presses are no refusal).
    bool WouldSend(const BasicNode& node) const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Task<void> StartUp();
    void SetLevelData(const Map& map, int level);
    void CheckOutline();
    bool TutorialGate(BasicNode& node);
    engine::Task<void> TutorialCheck();
    engine::Task<void> DelayedCheck(int load);
    // Whether the active colour c can still be served: on top of a pile or in the deck.
    bool HasWayOut(StackColor c) const;
    // Completes the running tutorial step as if its pile had been tapped.
    void OnLevelEnd();
    BasicNode* NodeAt(int row, int column) const;
    void RunOutlineSearch();
    // Whether start has a way out, after RunOutlineSearch; the way is left in _outlinePath.
    bool WayFrom(BasicNode& start);

    std::vector<std::pair<engine::Vector2, BasicNode*>> _BasicNodeDictionary;
    std::map<std::pair<int, int>, BasicNode*> _nodeIndex;
    DeckController* _deckController = nullptr;
    bool _isDeckFull = false;
    // Counts level loads, so a delayed re-check knows whether its level is still the one played.
    int _loadCount = 0;
    bool _hasBoard = false;
    OutlineSearch _outline;
    std::vector<OutlineSearch::Cell> _outlineCells;
    std::vector<BasicNode*> _outlineNodes;
    std::vector<BasicNode*> _outlinePath;
};
