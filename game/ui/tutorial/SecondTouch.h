#pragma once
// The SecondTouch step: the pile at row 4, column 5.
#include "game/ui/tutorial/TouchTutorial.h"

#include <string_view>

namespace TrackType {
inline constexpr std::string_view SecondTouch = "SecondTouch";
} // namespace TrackType

class SecondTouch : public TouchTutorial {
  public:
    SecondTouch();
    std::unique_ptr<BaseTutorial> Create(::Tutorial& tutorial) const override;
};
