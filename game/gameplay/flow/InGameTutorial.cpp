/*
 * Checks presses and piles against a table that gives each guided step its cell. While a step is
 * ongoing TakePress stands between the press and the board; the two End functions complete steps
 * without a press, when a level ends or a step's pile has run out. Nothing is stored here: the
 * state is read from the tutorial manager each time, and completion goes out as
 * Events::TutorialCompleted.
 */
#include "game/gameplay/flow/InGameTutorial.h"

#include "engine/tween/Tweens.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/tracking/TrackingService.h"
#include "game/framework/uisystem/UITweens.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/ui/tutorial/FirsTouch.h"
#include "game/ui/tutorial/TutorialBoard.h"
#include "game/ui/tutorial/TutorialEvents.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace InGameTutorial {

namespace {

SystemLocator& Locator() {
    return GameInstaller::Instance()->SystemLocator();
}

// Row and column are compared with a node's Cordinate.x and Cordinate.y, so {FirstTouch, 3, 4}
// asks for the node with x 3 and y 4.
struct TutorialCell {
    TutorialType type;
    int row;
    int column;
};
// The guided taps of the first level, in the order the gate asks for them.
constexpr TutorialCell TutorialCells[] = {
    {TutorialType::FirstTouch, 3, 4},
    {TutorialType::SecondTouch, 4, 5},
    {TutorialType::ThirdTouch, 3, 6},
};

} // namespace

bool TakePress(BasicNode& node, DeckController* deck) {
    TutorialManager* tutorials = Locator().TutorialManager();
    for (const TutorialCell& cell : TutorialCells) {
        if (tutorials->GetTutorialState(cell.type) != TutorialState::Ongoing) {
            continue;
        }
        if (node.Cordinate.x != cell.row || node.Cordinate.y != cell.column) {
            // The press is taken but does nothing: during SecondTouch, which wants (4, 5), a press
            // on (3, 4) ends here.
            return true;
        }
        if (deck) {
            node.TrySendStack(*deck);
        }
        Locator().EventManager()->Trigger(Events::TutorialCompleted(cell.type));
        // Leaving the loop keeps one press from completing two steps, should the event have made
        // the next one ongoing.
        return true;
    }
    return false;
}

void EndRunningSteps() {
    TutorialManager* tutorials = Locator().TutorialManager();
    for (const TutorialCell& cell : TutorialCells) {
        // The state is read anew for each cell, so a later step that becomes ongoing through the
        // event just triggered is completed in the same pass.
        if (tutorials->GetTutorialState(cell.type) == TutorialState::Ongoing) {
            Locator().EventManager()->Trigger(Events::TutorialCompleted(cell.type));
        }
    }
}

void EndStepsWithoutPile() {
    TutorialManager* tutorials = Locator().TutorialManager();
    for (const TutorialCell& cell : TutorialCells) {
        if (tutorials->GetTutorialState(cell.type) == TutorialState::Ongoing &&
            TutorialBoard::TopStackState(cell.row, cell.column) == TutorialBoard::TopState::None) {
            Locator().EventManager()->Trigger(Events::TutorialCompleted(cell.type));
        }
    }
}

engine::Task<void> CheckFirstTouch(int delayMs) {
    co_await engine::Delay(delayMs);
    // The start move may end in this very frame, after the tasks have run.
    if (engine::Tweens::IsTweening(UITweens::MainMenuStart)) {
        co_await engine::WaitUntil([] { return !engine::Tweens::IsTweening(UITweens::MainMenuStart); });
    }
    SystemLocator& locator = Locator();
    // Level and step are read only after the waits, as both may have changed meanwhile.
    if (locator.LevelManager()->CurrentLevelIndex() == 1 &&
        locator.TutorialManager()->GetTutorialState(TutorialType::FirstTouch) == TutorialState::Waiting) {
        TrackingService::Feed(TrackType::FirstTouch, {});
    }
}

} // namespace InGameTutorial
