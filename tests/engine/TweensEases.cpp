/*
 * Checks EaseEvaluate against a table of reference curves, one for each ease number from 0 to 35.
 * The table test casts the number to Ease, demands exact results at 0 and 1, and compares seven
 * points between them with a small tolerance. Two further tests look at how far the back eases
 * leave the range 0 to 1 and at what numbers outside the table give. The references are computed
 * in double precision, apart from the float code they check.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace engine;

namespace {

// Reference curves written from the usual closed forms, in double precision.
constexpr double kPi = std::numbers::pi;
// Sets how far the back curves swing past their ends. kC3 is one more than this, so that InBack
// ends at kC3 - kC1 = 1.
constexpr double kC1 = 1.70158;
constexpr double kC2 = kC1 * 1.525;
constexpr double kC3 = kC1 + 1.0;
// Angular factor of the elastic curves. They multiply it by 10x, so one swing takes 3/10 of the
// run; with kC5 and 20x in InOutElastic it takes 4.5/20.
constexpr double kC4 = 2.0 * kPi / 3.0;
constexpr double kC5 = 2.0 * kPi / 4.5;

// Four parabolas of the same steepness. As n1 is d1 squared, each piece reaches exactly 1 where it
// meets the next: at x = 1/d1 the first gives n1 / d1^2 = 1. For x = 0.5 the second applies: x
// becomes about -0.0455, and 0.0156 + 0.75 = 0.7656.
double OutBounce(double x) {
    const double n1 = 7.5625;
    const double d1 = 2.75;
    if (x < 1 / d1) {
        return n1 * x * x;
    }
    if (x < 2 / d1) {
        x -= 1.5 / d1;
        return n1 * x * x + 0.75;
    }
    if (x < 2.5 / d1) {
        x -= 2.25 / d1;
        return n1 * x * x + 0.9375;
    }
    x -= 2.625 / d1;
    return n1 * x * x + 0.984375;
}

double OutQuad(double x) {
    return 1 - (1 - x) * (1 - x);
}

// Three equal parts swinging up, down, up; each part shaped by f.
template <double (*F)(double)> double Flash(double x) {
    // x = 1 is counted in the last part, where F gets 1. For x = 0.4, x * 3 is 1.2, so part is 1
    // and F gets 0.2; with InQ that is 0.04, turned round to 0.96.
    int part = x >= 1 ? 2 : static_cast<int>(x * 3);
    double v = F(x * 3 - part);
    return part % 2 == 0 ? v : 1 - v;
}
// A shape for Flash has to map 0 to 0 and 1 to 1, as this one does; otherwise the up and down
// parts would not join.
double Lin(double s) {
    return s;
}
double InQ(double s) {
    return s * s;
}
double InOutQ(double s) {
    return s < 0.5 ? 2 * s * s : 1 - std::pow(-2 * s + 2, 2) / 2;
}

struct Row {
    // The number selects the ease under test and the name only labels failures, so a wrong name
    // would go unnoticed.
    int number;
    const char* name;
    double (*f)(double);
};

// Number 0 shares its curve with OutQuad, the default. A lambda here must capture nothing, since f
// is a plain function pointer.
const Row kRows[] = {
    {0, "Unset", OutQuad},
    {1, "Linear", [](double x) { return x; }},
    {2, "InSine", [](double x) { return 1 - std::cos(x * kPi / 2); }},
    {3, "OutSine", [](double x) { return std::sin(x * kPi / 2); }},
    {4, "InOutSine", [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
    {5, "InQuad", [](double x) { return x * x; }},
    {6, "OutQuad", OutQuad},
    {7, "InOutQuad", [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
    {8, "InCubic", [](double x) { return x * x * x; }},
    {9, "OutCubic", [](double x) { return 1 - std::pow(1 - x, 3); }},
    {10, "InOutCubic", [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
    {11, "InQuart", [](double x) { return std::pow(x, 4); }},
    {12, "OutQuart", [](double x) { return 1 - std::pow(1 - x, 4); }},
    {13, "InOutQuart",
     [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
    {14, "InQuint", [](double x) { return std::pow(x, 5); }},
    {15, "OutQuint", [](double x) { return 1 - std::pow(1 - x, 5); }},
    {16, "InOutQuint",
     [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
    {17, "InExpo", [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
    {18, "OutExpo", [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
    {19, "InOutExpo",
     [](double x) {
         // The ends are set by hand because the power does not reach them: at x = 0 it would give
         // 2^-10 / 2, about 0.0005. Both halves meet at 0.5.
         return x == 0    ? 0
                : x == 1  ? 1
                : x < 0.5 ? std::pow(2, 20 * x - 10) / 2
                          : (2 - std::pow(2, -20 * x + 10)) / 2;
     }},
    {20, "InCirc", [](double x) { return 1 - std::sqrt(1 - x * x); }},
    {21, "OutCirc", [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }},
    {22, "InOutCirc",
     [](double x) {
         return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2
                        : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
     }},
    {23, "InElastic",
     [](double x) {
         return x == 0 ? 0 : x == 1 ? 1 : -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * kC4);
     }},
    {24, "OutElastic",
     [](double x) {
         // Without the special case x = 1 would give about 1.0005, as the swing has not quite died
         // out.
         return x == 0 ? 0 : x == 1 ? 1 : std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * kC4) + 1;
     }},
    {25, "InOutElastic",
     [](double x) {
         return x == 0    ? 0
                : x == 1  ? 1
                : x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * kC5)) / 2
                          : std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * kC5) / 2 + 1;
     }},
    {26, "InBack", [](double x) { return kC3 * x * x * x - kC1 * x * x; }},
    {27, "OutBack", [](double x) { return 1 + kC3 * std::pow(x - 1, 3) + kC1 * std::pow(x - 1, 2); }},
    {28, "InOutBack",
     [](double x) {
         return x < 0.5 ? (std::pow(2 * x, 2) * ((kC2 + 1) * 2 * x - kC2)) / 2
                        : (std::pow(2 * x - 2, 2) * ((kC2 + 1) * (x * 2 - 2) + kC2) + 2) / 2;
     }},
    {29, "InBounce", [](double x) { return 1 - OutBounce(1 - x); }},
    {30, "OutBounce", OutBounce},
    {31, "InOutBounce",
     [](double x) { return x < 0.5 ? (1 - OutBounce(1 - 2 * x)) / 2 : (1 + OutBounce(2 * x - 1)) / 2; }},
    {32, "Flash", Flash<Lin>},
    {33, "InFlash", Flash<InQ>},
    {34, "OutFlash", Flash<OutQuad>},
    {35, "InOutFlash", Flash<InOutQ>},
};

} // namespace

TEST(TweensEases, EveryEaseByNumberMatchesItsCurveAndEndsExactly) {
    // These points reach all three parts of the flash curves, and 0.5 is the seam of the InOut
    // ones.
    const double points[] = {0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        Ease ease = static_cast<Ease>(row.number);
        EXPECT_EQ(EaseEvaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseEvaluate(ease, 1.0f), 1.0f);
        for (double t : points) {
            // The ease gets t rounded to float and the reference the full double, so an exact
            // match cannot be expected here.
            EXPECT_NEAR(EaseEvaluate(ease, static_cast<float>(t)), row.f(t), 2e-5) << "t = " << t;
        }
    }
}

TEST(TweensEases, BackEasesOvershootAndUndershoot) {
    float highest = 0.0f;
    float lowest = 0.0f;
    // The ends are left out, being exactly 0 and 1. OutBack peaks near t = 0.58 and InBack is
    // lowest near 0.42, so steps of 0.01 come close enough to both.
    for (int i = 1; i < 100; ++i) {
        float t = static_cast<float>(i) / 100.0f;
        highest = std::max(highest, EaseEvaluate(Ease::OutBack, t));
        lowest = std::min(lowest, EaseEvaluate(Ease::InBack, t));
    }
    // The usual 1.70158 overshoot peaks about 10 % past the end.
    EXPECT_NEAR(highest, 1.1, 0.01);
    EXPECT_NEAR(lowest, -0.1, 0.01);
}

TEST(TweensEases, UnknownNumbersFallBackToTheDefaultOutQuad) {
    // One number below the table, the first one above it, and one far off. OutQuad at 0.5 is 1 -
    // 0.25 = 0.75. A new ease numbered 36 needs a row in kRows and a change here.
    for (int number : {-1, 36, 99}) {
        EXPECT_FLOAT_EQ(EaseEvaluate(static_cast<Ease>(number), 0.5f), 0.75f) << number;
    }
}
