#pragma once
// The level-end screen (UI type "LevelEndPanel"): the result's banner, emoji and words over
// a turning glow, and one button, "Continue" after a win (Events.NextLevelButton) or
// "Play Again" after a loss (Events.RestartLevelButton), which also hides the screen. Each
// show sends Level_Completed or Level_Failed with the level just played. While shown no
// press reaches the board. The glow starts turning at the first show of this instance and
// keeps turning (one endless rotation, never stacked). The widgets are set by the template.
#include "game/framework/uisystem/LayerBases.h"

#include <memory>

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Transform;
} // namespace engine
class LevelEndData;

class LevelEndPanel : public PanelBase {
  public:
    // data must be a LevelEndData; other data is logged as an error and nothing is shown.
    void Show(std::shared_ptr<IBaseUIData> data) override;
    void SetVisual(bool isWin);
    void StartGlowEffect();
    void OnLevelEndButtonClicked();

    engine::Button* levelEndButton = nullptr;
    engine::Text* buttonText = nullptr;
    engine::Image* bannerImage = nullptr;
    const engine::Sprite* loseBanner = nullptr;
    const engine::Sprite* winBanner = nullptr;
    engine::Text* bannerText = nullptr;
    engine::Image* emojiImage = nullptr;
    const engine::Sprite* loseEmoji = nullptr;
    const engine::Sprite* winEmoji = nullptr;
    engine::Transform* glowTransform = nullptr;

    const LevelEndData* levelEndData() const { return _levelEndData.get(); }
    bool glowTurning() const { return _glowStarted; }

  protected:
    void Awake() override;

  private:
    std::shared_ptr<LevelEndData> _levelEndData;
    bool _glowStarted = false;
};
