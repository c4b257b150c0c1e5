#include "game/framework/input/PointerEventArgs.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct SwipeCase {
    engine::Vector2 delta;
    engine::Vector2 direction;
    SwipeDirection four;
    SwipeDirection eight;
};

class SwipeTable : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeTable, ClassifiesTheNormalisedDirection) {
    const SwipeCase& c = GetParam();
    const float length = c.delta.magnitude();
    PointerSwipeDetectEventArgs args;
    args.SetDirection(length > 1e-5f ? c.delta / length : engine::Vector2::zero());
    EXPECT_NEAR(args.Direction().x, c.direction.x, 1e-6);
    EXPECT_NEAR(args.Direction().y, c.direction.y, 1e-6);
    EXPECT_EQ(args.FourDirection(), c.four);
    EXPECT_EQ(args.EightDirection(), c.eight);
}

INSTANTIATE_TEST_SUITE_P(
    Deltas, SwipeTable,
    ::testing::Values(SwipeCase{{3, 4}, {0.6f, 0.8f}, SwipeDirection::Up, SwipeDirection::UpRight},
                      SwipeCase{{2, 1}, {0.894427f, 0.447214f}, SwipeDirection::Right, SwipeDirection::Right},
                      SwipeCase{{1, 1}, {0.707107f, 0.707107f}, SwipeDirection::Up, SwipeDirection::UpRight},
                      SwipeCase{{-3, 1}, {-0.948683f, 0.316228f}, SwipeDirection::Left, SwipeDirection::Left},
                      SwipeCase{{0, 0}, {0, 0}, SwipeDirection::None, SwipeDirection::None},
                      SwipeCase{{0, 9e-6f}, {0, 0}, SwipeDirection::None, SwipeDirection::None},
                      SwipeCase{
                          {-1, -1}, {-0.707107f, -0.707107f}, SwipeDirection::Down, SwipeDirection::DownLeft},
                      SwipeCase{{0, -2}, {0, -1}, SwipeDirection::Down, SwipeDirection::Down}));

TEST(SwipeClassification, ComponentsOfExactlyOneHalfRoundToEvenZero) {
    PointerSwipeDetectEventArgs args;
    // Not a unit vector, so normalising changes it; set one whose normalised form has a 0.5 component.
    args.SetDirection({0.5f, std::sqrt(0.75f)});
    EXPECT_EQ(args.EightDirection(), SwipeDirection::Up);
    args.SetDirection({std::sqrt(0.75f), -0.5f});
    EXPECT_EQ(args.EightDirection(), SwipeDirection::Right);
}

TEST(SwipeClassification, NotANumberGivesNone) {
    PointerSwipeDetectEventArgs args;
    args.SetDirection({std::numeric_limits<float>::infinity(), 1.0f});
    EXPECT_EQ(args.FourDirection(), SwipeDirection::None);
    EXPECT_EQ(args.EightDirection(), SwipeDirection::None);
}

TEST(SwipeClassification, CardinalTableOrderAndDiagonalComponents) {
    const auto& table = PointerSwipeDetectEventArgs::GetCardinalDirections();
    ASSERT_EQ(table.size(), 8u);
    EXPECT_EQ(table[0].first, SwipeDirection::Up);
    EXPECT_EQ(table[3].first, SwipeDirection::Left);
    EXPECT_EQ(table[4].first, SwipeDirection::UpRight);
    EXPECT_EQ(table[4].second, (engine::Vector2{1, 1}));
    EXPECT_EQ(table[7].first, SwipeDirection::DownLeft);
}

} // namespace
