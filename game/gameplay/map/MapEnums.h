#pragma once
// The kind of cell a pile stands on, and the banknote kind a stack record carries.

enum class SlotType : int {
    Basic = 10,
    Tunnel = 20,
    Teleport = 30,
    Invisible = 40,
    Ice = 50,
};

enum class BankNoteType : int {
    Basic = 10,
    Tunnel = 20,
    Teleport = 30,
    Invisible = 40,
    Ice = 50,
};
