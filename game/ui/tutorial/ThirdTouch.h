#pragma once
// The ThirdTouch step: the pile at row 3, column 6.
#include "game/ui/tutorial/TouchTutorial.h"

#include <string_view>

namespace TrackType {
inline constexpr std::string_view ThirdTouch = "ThirdTouch";
} // namespace TrackType

class ThirdTouch : public TouchTutorial {
  public:
    ThirdTouch();
    std::unique_ptr<BaseTutorial> Create(::Tutorial& tutorial) const override;
};
