#pragma once
// The tutorial steps and their states. They live beside the game data because the saved
// document keys its tutorial part by them; the tutorial system uses them from here.
#include <cstdint>

enum class TutorialType : std::int32_t { StartButton = 0, FirstTouch = 1, SecondTouch = 2, ThirdTouch = 3 };

enum class TutorialState : std::int32_t { Waiting = 0, Ongoing = 1, Completed = 2 };
