#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// Numbered curves of up to 2048 values and their colours. Setting curve or colour i grows
// the lists with empty curves and white colours; a negative index is ignored.
class CurveSet
{
public:
    static constexpr int maxPoints = 2048;

    // Curve index becomes a copy of the first count values; null data leaves it empty.
    // Both tell whether anything changed.
    bool set (int index, const float* values, int count);
    bool setColour (int index, juce::Colour colour);
    void clear();

    int size() const noexcept { return static_cast<int> (curves.size()); }
    const std::vector<float>& curve (int index) const noexcept;
    int length (int index) const noexcept { return static_cast<int> (curve (index).size()); }
    juce::Colour colour (int index) const noexcept;

private:
    std::vector<std::vector<float>> curves;
    std::vector<juce::Colour> colours;
};
