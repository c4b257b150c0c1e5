#pragma once
// One cell of the board (pool "Cell"): the floor tile under a node. It remembers its node
// and the pool the node came from, so clearing the board hands both back.
#include "engine/scene/Component.h"

#include <string>

class BaseNode;

class Cell : public engine::Component {
  public:
    void SetNode(BaseNode* node, std::string prefabId);
    // The node back to its pool (when the cell has one), then the cell to "Cell".
    void RemoveCell();
    BaseNode* Node() const { return _node; }

  private:
    std::string _prefabId;
    BaseNode* _node = nullptr;
};
