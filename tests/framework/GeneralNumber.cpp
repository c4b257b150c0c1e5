// Numbers in the invariant general format, as prices and log lines show them.
#include "game/framework/utilities/GeneralNumber.h"

#include <gtest/gtest.h>

#include <limits>

// The form changes between 0.0001, which stays plain, and 0.00001, which becomes 1E-05. On the
// large side 16777216 is still written out while 1e15 turns into 1E+15. The exponents here carry a
// sign and two digits.
TEST(GeneralNumber, ShortestDigitsWithAPointAndExponentsOnlyAtTheExtremes) {
    struct Row {
        float value;
        const char* text;
    };
    const Row rows[] = {
        {0.0f, "0"},
        {250.0f, "250"},
        {0.99f, "0.99"},
        {12.5f, "12.5"},
        {-3.25f, "-3.25"},
        {1920.0f, "1920"},
        {16777216.0f, "16777216"},
        {123456.7f, "123456.7"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1e15f, "1E+15"},
        {2.5e20f, "2.5E+20"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GeneralNumber(row.value), row.text) << row.text;
    }
}
