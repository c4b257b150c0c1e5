/*
 * Rejects every attempt to set a pool id by throwing.
 */
#include "game/gameplay/nodes/Box.h"

#include "game/gameplay/nodes/NotImplementedException.h"

void Box::SetPoolInstanceId(std::string) {
    throw NotImplementedException();
}
