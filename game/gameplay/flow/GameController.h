#pragma once
// Shows the first screen ("IntroPanel") once start-up is complete. It subscribes as soon as
// the event manager is registered, so it must be created before Events::OnGameReadyToStart
// can be raised (in the main scene: right after the installer). Holds no state.
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Events {
struct OnGameReadyToStart;
}

class GameController : public engine::Component {
  public:
    void OnGameReadyToStart(const Events::OnGameReadyToStart& e);

  protected:
    void Awake() override;

  private:
    engine::Task<void> StartUp();
};
