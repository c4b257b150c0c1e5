#pragma once
// What the tutorial overlay shows (TutorialBlocker::Show): each part is optional (null) and
// an absent part is not shown. Positions of the tap are world positions on the overlay, which
// for the tutorial steps are screen pixels; those of the slide are anchored positions.
// A description colour that is fully transparent (the default) draws white on its plate.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/framework/uisystem/IBaseUIData.h"
#include "game/ui/tutorial/MaskType.h"

#include <memory>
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
    explicit TutorialUIData(std::shared_ptr<TutorialTapData> tapData_ = nullptr,
                            std::shared_ptr<TutorialSlideData> slideData_ = nullptr,
                            std::shared_ptr<MaskData> maskData_ = nullptr,
                            std::shared_ptr<HideData> hideData_ = nullptr)
        : tapData(std::move(tapData_)), slideData(std::move(slideData_)), maskData(std::move(maskData_)),
          hideData(std::move(hideData_)) {}

    std::shared_ptr<TutorialTapData> tapData;
    std::shared_ptr<TutorialSlideData> slideData;
    std::shared_ptr<MaskData> maskData;
    std::shared_ptr<HideData> hideData;
};
