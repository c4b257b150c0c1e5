/*
 * Gives the kinds of message their label setter, their way back to the pool and the factor from
 * canvas units to world height.
 */
#include "game/ui/floatingtext/FloatingText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"

void FloatingText::SetText(const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void FloatingText::DestroySelf() {
    GameInstaller::Instance()->SystemLocator().PoolManager()->Destroy(poolId, this);
}

float FloatingText::WorldUnits() const {
    engine::Transform* parent = transform().parent();
    const float scale = parent ? parent->lossyScale().y : 1.0f;
    // A parent scaled to zero would turn every distance into zero, so 1 is used instead.
    return scale != 0.0f ? scale : 1.0f;
}
