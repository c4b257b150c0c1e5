#pragma once
// The store's concrete banner; the behaviour is all BaseProductBanner's.
#include "game/store/storescreen/BaseProductBanner.h"

class BasicProductBanner final : public BaseProductBanner {};
