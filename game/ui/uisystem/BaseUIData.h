#pragma once
// Screen data that carries nothing.
#include "game/ui/uisystem/IBaseUIData.h"

class BaseUIData : public IBaseUIData {};
