#pragma once
// The argument of a custom pulse; it carries nothing.
struct CustomHapticData {};
