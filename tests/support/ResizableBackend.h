#pragma once
// A headless backend whose screen size a test sets between frames, and a check of a rect
// within a tolerance.
#include "engine/app/Backend.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"

#include <gtest/gtest.h>

namespace testing_support {

class ResizableBackend final : public engine::Backend {
  public:
    void Attach(engine::Application&) override {}
    engine::Vector2 ScreenSize() const override { return size; }
    float NextFrameDelta() override { return 1.0f / 60.0f; }
    engine::Vector2 size{540, 960};
};

inline void ExpectRect(engine::Rect actual, engine::Rect expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

} // namespace testing_support
