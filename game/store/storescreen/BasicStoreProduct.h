#pragma once
// The store's concrete product view; the behaviour is all BaseStoreProduct's.
#include "game/store/storescreen/BaseStoreProduct.h"

class BasicStoreProduct final : public BaseStoreProduct {};
