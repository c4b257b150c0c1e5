#pragma once
// One stack of a pile in a level map: how many banknotes of which colour.
#include "game/gameplay/map/MapEnums.h"
#include "game/gameplay/stacks/StackColor.h"

struct BanknoteStackData {
    BankNoteType bankNoteType = BankNoteType::Basic; // carried, read by nothing
    int count = 0;
    StackColor stackColor = StackColor::Default;
};
