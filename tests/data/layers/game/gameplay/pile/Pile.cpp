#include "game/gameplay/pile/Pile.h"

#include "game/gameplay/nodes/Node.h"
