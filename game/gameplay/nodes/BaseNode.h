#pragma once
// The pooled object the board grid puts on a cell. The grid sets Cordinate (row, column),
// IsObstacle and Health when it places the node; the node kind names its id and its pool.
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

// A cell of the board: x is the row, y the column.
struct NodeCoordinate {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const NodeCoordinate&) const = default;
};

class BaseNode : public engine::Component {
  public:
    NodeCoordinate Cordinate;

    bool IsObstacle() const { return _isObstacle; }
    void SetIsObstacle(bool isObstacle) { _isObstacle = isObstacle; }
    std::int32_t Health() const { return _health; }
    void SetHealth(std::int32_t health) { _health = health; }

    virtual std::string Id() const = 0;
    virtual std::string PoolInstanceId() const = 0;
    virtual void SetPoolInstanceId(std::string poolInstanceId) = 0;

    // Health drops by damage (saturating); at 0 or below the node goes back to its pool,
    // then onDied runs when given.
    void TakeDamage(engine::Delegate<void()> onDied, std::int32_t damage);

  private:
    bool _isObstacle = false;
    std::int32_t _health = 0;
};
