#pragma once
// The counter of customers still to serve: "Remaining Customer : " and the number, written
// to the engine::Text on its own object. While enabled it counts the orders when a level's
// orders are set and counts down as each order is completed.
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Text;
}

class OrderTextController : public engine::Component {
  public:
    std::int32_t orderCount = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetOrderCount();
    void DecreaseOrderCount();
    void ShowText();
    engine::Text* FindText();

    engine::Text* _text = nullptr;
};
