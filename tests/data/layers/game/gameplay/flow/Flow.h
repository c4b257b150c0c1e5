#pragma once
#include "game/ui/screens/Panel.h"
