/*
 * Fills in the banner's texts and keeps its rect transform, without which SetWidth does nothing.
 */
#include "game/store/storescreen/BaseProductBanner.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void BaseProductBanner::Initialize(ProductBlockType, const std::string& title,
                                   const std::string& description) {
    if (_title) {
        _title->SetText(title);
    }
    if (_description) {
        _description->SetText(description);
    }
    _rectTransform = gameObject().rectTransform();
}

void BaseProductBanner::SetWidth(float width) {
    if (_rectTransform) {
        // The size is set as a pair, so the current height is passed back in.
        _rectTransform->SetSizeDelta({width, _rectTransform->rect().height});
    }
}
