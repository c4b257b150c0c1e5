/*
 * Takes damage off a node's health and hands the node back to its pool once that health is 0 or
 * below, before any callback runs. With health 3, damage 2 leaves 1 and nothing else happens.
 */
#include "game/gameplay/nodes/BaseNode.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"

#include <algorithm>
#include <limits>

void BaseNode::TakeDamage(engine::Delegate<void()> onDied, std::int32_t damage) {
    // Wide arithmetic: no damage value may overflow the health.
    const std::int64_t health = static_cast<std::int64_t>(_health) - damage;
    _health = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        health, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    if (_health > 0) {
        return;
    }
    GameInstaller::Instance()->SystemLocator().PoolManager()->Destroy(PoolInstanceId(), this);
    if (onDied) {
        onDied();
    }
}
