#pragma once
// The tutorial's part in a level: the first level's guided taps (which cell each step asks
// for), the gate a press goes through while one runs, and the ends of a step.
#include "engine/tasks/Task.h"

class BasicNode;
class DeckController;

namespace InGameTutorial {

// While a guided step runs, every press is the gate's: one on the step's cell sends its pile
// (with a deck) and completes the step, any other does nothing. True when the press was taken.
bool TakePress(BasicNode& node, DeckController* deck);
// Completes every running guided step, as if its pile had been tapped.
void EndRunningSteps();
// Completes a running step whose pile has lost its last stack: nothing is left to point at.
void EndStepsWithoutPile();
// After delayMs, and after the main menu's start move (the hand's place is taken from the
// camera), feeds the first touch's tracking when level 1's first step waits.
engine::Task<void> CheckFirstTouch(int delayMs);

} // namespace InGameTutorial
