#pragma once
// The step for a tutorial record, from one prototype per record type: FirstTouch,
// SecondTouch and ThirdTouch. StartButton has none.
#include "game/ui/tutorial/BaseTutorial.h"

#include <memory>

class TutorialFactory {
  public:
    // The prototype's Create for the record's type (which may register the step with the
    // tracking service); null for a type without a prototype.
    static std::unique_ptr<BaseTutorial> Create(::Tutorial& tutorial);
};
