#pragma once
// One tutorial record of the "TutorialContainer" asset. Its state is overwritten from the
// saved states when the tutorial manager loads, and changes in memory as its step runs.
#include "engine/math/Color.h"
#include "game/framework/data/TutorialTypes.h"
#include "game/framework/utilities/BigInteger.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>

struct TutorialData {
    std::int32_t amount = 0;
    std::int32_t id = 0;
};

struct TutorialMetaData {
    // Shown on the overlay while the step runs.
    std::string text;
    // The description's colour; fully transparent draws it white.
    engine::Color textColor = engine::Color::clear();
};

class Tutorial {
  public:
    bool isActive = true;
    TutorialType type = TutorialType::StartButton;
    BigInteger CurrentAmount;
    TutorialState state = TutorialState::Waiting;
    ::TutorialData tutorialData;
    std::shared_ptr<TutorialMetaData> tutorialMetaData;
    bool isPreventScrolling = false;

    // The same record without its metadata.
    Tutorial Clone() const;
};

// "StartButton", "FirstTouch", "SecondTouch", "ThirdTouch".
std::string TutorialTypeName(TutorialType type);

// A record in the asset: every member may be left out (its default above); "type" and
// "state" are member names or numbers, "textColor" is {"r", "g", "b", "a"} in 0 to 1.
// Anything else is refused with the member's path.
void from_json(const nlohmann::json& json, Tutorial& tutorial);
