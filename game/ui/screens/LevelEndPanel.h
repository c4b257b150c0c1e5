#pragma once
// The level-end screen (UI type "LevelEndPanel"): the result's banner, emoji and words over
// a turning glow, and one button, "Continue" after a win (Events.NextLevelButton) or
// "Play Again" after a loss (Events.RestartLevelButton), which also hides the screen. Each
// show sends Level_Completed or Level_Failed with the level just played. While shown no
// press reaches the board. The glow turns while the screen is shown (one endless rotation,
// never stacked), from where it stopped at the last hide. The glow's pictures take the
// result's colour, so that a loss does not shine like a win. The widgets are set by the template.
#include "engine/math/Color.h"
#include "game/framework/uisystem/LayerBases.h"

#include <memory>
#include <vector>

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
    // data must be a LevelEndData; other data is logged as an error and the screen hides
    // itself through the UI manager.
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
    std::vector<engine::Image*> glowImages;
    engine::Color winGlowColor = engine::Color::white();
    engine::Color loseGlowColor = engine::Color::white();

    const LevelEndData* levelEndData() const { return _levelEndData.get(); }
    bool glowTurning() const { return _glowStarted; }

  protected:
    void Awake() override;
    // A hidden screen's glow has nothing to turn for: its tween would keep every later frame busy.
    void OnDisable() override;

  private:
    std::shared_ptr<LevelEndData> _levelEndData;
    bool _glowStarted = false;
};
