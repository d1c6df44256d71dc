/*
 * Keeps the editor's last published size in file-scope state that vw and vh scale by; until
 * setLayoutSize runs they use 1280 x 960.
 */
#include "ui/controls/Units.h"

#include <algorithm>

namespace
{
constexpr int defaultLayoutWidth = 1280;
constexpr int defaultLayoutHeight = 960;
constexpr float strokeReferenceSize = 960.0f;
constexpr float strokeWeightScale = 6.0f;
constexpr float minimumStroke = 1.0f;

int layoutWidth = defaultLayoutWidth;
int layoutHeight = defaultLayoutHeight;
} // namespace

void setLayoutSize (int width, int height)
{
    layoutWidth = width;
    layoutHeight = height;
}

float vw (float x) { return x / 100.0f * static_cast<float> (layoutWidth); }
float vh (float x) { return x / 100.0f * static_cast<float> (layoutHeight); }

float strokeWidth (float size, float weight)
{
    // Example: size 480 and weight 0.5 give 480 / 960 * 3 = 1.5 pixels, while size 100 gives
    // 0.3125, raised to 1.
    return std::max (minimumStroke, size / strokeReferenceSize * (weight * strokeWeightScale));
}
