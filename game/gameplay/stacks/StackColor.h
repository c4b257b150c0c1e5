#pragma once
// The colours of money and orders; level assets store the numbers. Default is no colour
// (an empty stack, pile or deck slot). Compared only for equality.
enum class StackColor : int {
    Red = 10,
    Blue = 20,
    Purple = 30,
    Orange = 40,
    Green = 50,
    Yellow = 60,
    Default = 0,
};
