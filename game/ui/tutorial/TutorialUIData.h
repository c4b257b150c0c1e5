#pragma once
// What the tutorial overlay shows (TutorialBlocker::Show): each part is optional and an
// absent part is not shown. Positions of the tap are world positions on the overlay, which
// for the tutorial steps are screen pixels; those of the slide are anchored positions.
// A description colour that is fully transparent (the default) draws white on its plate.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/ui/tutorial/MaskType.h"
#include "game/ui/uisystem/IBaseUIData.h"

#include <optional>
#include <string>
#include <utility>

struct TutorialTapData {
    TutorialTapData(engine::Vector3 posStart_, bool animated_, std::string description_,
                    engine::Color textColor_ = engine::Color::clear())
        : posStart(posStart_), description(std::move(description_)), animated(animated_),
          textColor(textColor_) {}

    engine::Vector3 posStart;
    std::string description;
    bool animated;
    engine::Color textColor;
};

struct TutorialSlideData {
    TutorialSlideData(engine::Vector3 posStart_, engine::Vector3 posEnd_, bool animated_,
                      std::string description_, engine::Color textColor_ = engine::Color::clear())
        : posStart(posStart_), posEnd(posEnd_), animated(animated_), description(std::move(description_)),
          textColor(textColor_) {}

    // Only x and y are used.
    engine::Vector3 posStart;
    engine::Vector3 posEnd;
    bool animated;
    std::string description;
    engine::Color textColor;
};

struct MaskData {
    MaskData(MaskType type_, engine::Vector3 pos_, engine::Vector3 size_)
        : type(type_), pos(pos_), size(size_) {}

    MaskType type;
    // Not applied: the mask keeps the place its template gives it.
    engine::Vector3 pos;
    // x and y give the hole's size; 100 is the template's own size.
    engine::Vector3 size;
};

// Its presence hides the hand and blocks every press.
struct HideData {};

class TutorialUIData : public IBaseUIData {
  public:
    TutorialUIData(std::optional<TutorialTapData> tapData_ = std::nullopt,
                   std::optional<TutorialSlideData> slideData_ = std::nullopt,
                   std::optional<MaskData> maskData_ = std::nullopt,
                   std::optional<HideData> hideData_ = std::nullopt)
        : tapData(std::move(tapData_)), slideData(std::move(slideData_)), maskData(std::move(maskData_)),
          hideData(hideData_) {}

    std::optional<TutorialTapData> tapData;
    std::optional<TutorialSlideData> slideData;
    std::optional<MaskData> maskData;
    std::optional<HideData> hideData;
};
