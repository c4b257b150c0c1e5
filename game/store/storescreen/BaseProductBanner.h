#pragma once
// The banner that opens a store section: the category's title and description.
#include "engine/scene/Component.h"
#include "game/store/product/ProductEnums.h"

#include <string>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class BaseProductBanner : public engine::Component {
  public:
    // Set by the template.
    engine::Text* _title = nullptr;
    engine::Text* _description = nullptr;

    virtual void Initialize(ProductBlockType storeType, const std::string& title,
                            const std::string& description);
    // The banner's width, keeping its height; its anchors are expected to meet in a point.
    void SetWidth(float width);

  protected:
    engine::RectTransform* _rectTransform = nullptr;
};
