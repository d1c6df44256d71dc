#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <cmath>

namespace contrasttest
{
// What text needs against its ground to be read easily.
constexpr double legibleContrast = 4.5;

// Relative luminance of an sRGB colour, as contrast ratios are defined on it; a table of the
// 256 channel values keeps scans of whole frames fast.
inline double luminance (juce::Colour c)
{
    static const auto linear = []
    {
        std::array<double, 256> table {};
        for (size_t v = 0; v < table.size(); ++v)
        {
            const double s = static_cast<double> (v) / 255.0;
            table[v] = s <= 0.03928 ? s / 12.92 : std::pow ((s + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[c.getRed()] + 0.7152 * linear[c.getGreen()] + 0.0722 * linear[c.getBlue()];
}

inline double contrast (juce::Colour lighter, juce::Colour darker)
{
    return (luminance (lighter) + 0.05) / (luminance (darker) + 0.05);
}
} // namespace contrasttest
