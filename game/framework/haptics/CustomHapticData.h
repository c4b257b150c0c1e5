#pragma once
// The argument of a custom pulse; it carries nothing yet.
struct CustomHapticData {};
