#pragma once
// Builds the store screen once from the catalogue: one section per category type, under
// contentTransform, in catalogue order. Two categories of one type share a section: its
// banner shows the first one's texts and the second one's products follow the first's.
// The host calls Initialize when the store is first shown; later calls do nothing. The
// elements are pooled and never handed back.
#include "engine/scene/Component.h"
#include "game/store/product/ProductEnums.h"

#include <utility>
#include <vector>

namespace engine {
class RectTransform;
}
class BaseStoreCategoryContainer;

class StoreController : public engine::Component {
  public:
    // Set by the template: the parent of the sections.
    engine::RectTransform* contentTransform = nullptr;

    void Initialize();

    const std::vector<std::pair<ProductBlockType, BaseStoreCategoryContainer*>>& ContentTransforms() const {
        return _contentTransforms;
    }

  private:
    std::vector<std::pair<ProductBlockType, BaseStoreCategoryContainer*>> _contentTransforms;
    bool _isInitialized = false;
};
