#include "ui/visualizers/CurveSet.h"

#include <algorithm>

void CurveSet::set (int index, const float* values, int count)
{
    if (index < 0)
        return;

    const auto slot = static_cast<size_t> (index);
    if (curves.size() <= slot)
        curves.resize (slot + 1);
    if (colours.size() <= slot)
        colours.resize (slot + 1, juce::Colours::white);

    const int n = values == nullptr ? 0 : std::clamp (count, 0, maxPoints);
    curves[slot].assign (values, values + n);
}

void CurveSet::setColour (int index, juce::Colour colour)
{
    if (index < 0)
        return;

    const auto slot = static_cast<size_t> (index);
    if (colours.size() <= slot)
        colours.resize (slot + 1, juce::Colours::white);
    colours[slot] = colour;
}

void CurveSet::clear()
{
    curves.clear();
    colours.clear();
}

const std::vector<float>& CurveSet::curve (int index) const noexcept
{
    static const std::vector<float> none;
    return index >= 0 && static_cast<size_t> (index) < curves.size() ? curves[static_cast<size_t> (index)] : none;
}

juce::Colour CurveSet::colour (int index) const noexcept
{
    return index >= 0 && static_cast<size_t> (index) < colours.size() ? colours[static_cast<size_t> (index)]
                                                                     : juce::Colours::white;
}
