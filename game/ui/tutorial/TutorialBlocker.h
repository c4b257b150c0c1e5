#pragma once
// The tutorial overlay (UI type "TutorialBlocker", Blocker layer): darkens the game around
// a hole, shows a hand that taps or slides, and a description. Shown with a TutorialUIData;
// every show starts from Reset(), so nothing of a previous step's mask, animator or input
// cover survives, while the hand keeps its active state, place and scale until new data
// set them. The slide loops under the tween id "TutorialHand" until the next Hide.
// The references are set by the template; any of them may be missing.
#include "engine/math/Color.h"
#include "game/framework/uisystem/LayerBases.h"
#include "game/ui/tutorial/TutorialUIData.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

class TutorialBlocker : public BlockerBase {
  public:
    static constexpr const char* HandTweenId = "TutorialHand";

    void Show(std::shared_ptr<IBaseUIData> data) override;
    void Hide() override;
    // A fully transparent colour draws the text white.
    void SetDescription(const std::string& desc, engine::Color color);
    void Reset();

    // The data of the current show; null when it was not a TutorialUIData.
    const TutorialUIData* TutorialData() const { return _tutorialData.get(); }

    engine::Animator* handAnimator = nullptr;
    engine::RectTransform* hand = nullptr;
    engine::Image* handImage = nullptr;
    engine::GameObject* maskCircle = nullptr;
    engine::GameObject* maskBox = nullptr;
    engine::GameObject* raycastBlocker = nullptr;
    engine::GameObject* customBox = nullptr;
    const engine::Sprite* normalHand = nullptr;
    const engine::Sprite* clickHand = nullptr;
    engine::Text* descriptiontext = nullptr;

  private:
    void ShowTap(const TutorialTapData& tap);
    void ShowSlide(const TutorialSlideData& slide);
    void ShowMask(const MaskData& mask);

    std::shared_ptr<TutorialUIData> _tutorialData;
};
