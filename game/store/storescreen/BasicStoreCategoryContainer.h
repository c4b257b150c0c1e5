#pragma once
// The store's concrete section; the behaviour is all BaseStoreCategoryContainer's.
#include "game/store/storescreen/BaseStoreCategoryContainer.h"

class BasicStoreCategoryContainer final : public BaseStoreCategoryContainer {};
