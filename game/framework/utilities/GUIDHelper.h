#pragma once
// Random identifiers in the standard 36-character text form (8-4-4-4-12 lower-case
// hexadecimal digits).
#include <string>

class GUIDHelper {
  public:
    static std::string GetGuid();
    // A new identifier, "-", and the milliseconds from 1970-01-01 00:00 to the current
    // local time as a number with its fraction.
    static std::string GetUniqueGUID();
};
