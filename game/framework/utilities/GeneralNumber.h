#pragma once
// A number in the general format of the invariant culture: the shortest digits that read
// back as the same float, a point as decimal separator, no grouping, and the exponent form
// ("1E+15", "1E-05") only for very large or very small values. 250 -> "250", 0.99f -> "0.99".
#include <string>

std::string GeneralNumber(float value);
