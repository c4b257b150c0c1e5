#pragma once
// Screen data that carries nothing.
#include "game/framework/uisystem/IBaseUIData.h"

class BaseUIData : public IBaseUIData {};
