#pragma once
// A node without behaviour (node id "2", pool "BoxItem").
#include "game/gameplay/nodes/BaseNode.h"

class Box : public BaseNode {
  public:
    std::string Id() const override { return "2"; }
    std::string PoolInstanceId() const override { return "BoxItem"; }
    // Throws NotImplementedException: the pool id is fixed.
    void SetPoolInstanceId(std::string poolInstanceId) override;
};
