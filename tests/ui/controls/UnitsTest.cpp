#include <gtest/gtest.h>

#include "support/ScopedLayoutSize.h"
#include "ui/controls/Units.h"

namespace
{
constexpr int defaultWidth = controltest::ScopedLayoutSize::defaultLayoutWidth;
constexpr int defaultHeight = controltest::ScopedLayoutSize::defaultLayoutHeight;

// The layout size is process-wide: every test leaves the default behind (ctest also runs
// each test in a process of its own, where nothing has set it yet).
class Units : public ::testing::Test
{
protected:
    void TearDown() override { setLayoutSize (defaultWidth, defaultHeight); }
};
} // namespace

TEST_F (Units, followTheLayoutSizeFromTheDefaultWindowOn)
{
    EXPECT_FLOAT_EQ (vw (100.0f), 1280.0f);
    EXPECT_FLOAT_EQ (vh (100.0f), 960.0f);

    setLayoutSize (640, 480);
    EXPECT_FLOAT_EQ (vw (4.6875f), 30.0f);
    EXPECT_NEAR (vh (1.46f), 7.008f, 1.0e-4f);
    EXPECT_FLOAT_EQ (vw (100.0f), 640.0f);
    EXPECT_FLOAT_EQ (vh (0.0f), 0.0f);
}

TEST_F (Units, strokeWidthScalesWithSizeAndWeightButNeverFallsBelowOnePixel)
{
    struct Case
    {
        float size, weight, expected;
    };

    for (const auto c : { Case { 480.0f, 1.0f, 3.0f },
                          Case { 960.0f, 0.5f, 3.0f },
                          Case { 1920.0f, 2.0f, 24.0f },
                          Case { 100.0f, 1.0f, 1.0f },
                          Case { 0.0f, 1.0f, 1.0f },
                          Case { 480.0f, 0.0f, 1.0f } })
        EXPECT_FLOAT_EQ (strokeWidth (c.size, c.weight), c.expected) << c.size << " " << c.weight;
}
