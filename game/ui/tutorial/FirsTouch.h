#pragma once
// The FirstTouch step (the class is spelled FirsTouch): the pile at row 3, column 4.
#include "game/ui/tutorial/TouchTutorial.h"

#include <string_view>

namespace TrackType {
inline constexpr std::string_view FirstTouch = "FirstTouch";
} // namespace TrackType

class FirsTouch : public TouchTutorial {
  public:
    FirsTouch();
    std::unique_ptr<BaseTutorial> Create(::Tutorial& tutorial) const override;
};
