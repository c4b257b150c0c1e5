#include "game/gameplay/nodes/Node.h"

#include "game/gameplay/pile/Pile.h"
