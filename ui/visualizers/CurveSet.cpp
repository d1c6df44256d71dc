/*
 * Keeps curves and colours in two parallel vectors. set grows both, while setColour grows only the
 * colours, so the colour list is never shorter than the curve list. Each setter reports whether
 * its slot changed.
 */
#include "ui/visualizers/CurveSet.h"

#include <algorithm>

bool CurveSet::set (int index, const float* values, int count)
{
    if (index < 0)
        return false;

    const auto slot = static_cast<size_t> (index);
    // A slot created here counts as changed even when the new data is empty.
    const bool grows = curves.size() <= slot;
    if (grows)
        curves.resize (slot + 1);
    if (colours.size() <= slot)
        colours.resize (slot + 1, juce::Colours::white);

    // Null data or a negative count gives an empty curve, and counts above 2048 are cut to 2048.
    const int n = values == nullptr ? 0 : std::clamp (count, 0, maxPoints);
    auto& curve = curves[slot];
    // The four-iterator std::equal also compares lengths, so a shorter or longer curve counts as
    // changed.
    if (! grows && std::equal (curve.begin(), curve.end(), values, values + n))
        return false;
    curve.assign (values, values + n);
    return true;
}

bool CurveSet::setColour (int index, juce::Colour colour)
{
    if (index < 0)
        return false;

    const auto slot = static_cast<size_t> (index);
    const bool grows = colours.size() <= slot;
    if (grows)
        colours.resize (slot + 1, juce::Colours::white);
    if (! grows && colours[slot] == colour)
        return false;
    colours[slot] = colour;
    return true;
}

void CurveSet::clear()
{
    curves.clear();
    colours.clear();
}

const std::vector<float>& CurveSet::curve (int index) const noexcept
{
    // Out-of-range reads return a shared empty vector, so length() gives 0 for them.
    static const std::vector<float> none;
    return index >= 0 && static_cast<size_t> (index) < curves.size() ? curves[static_cast<size_t> (index)] : none;
}

juce::Colour CurveSet::colour (int index) const noexcept
{
    return index >= 0 && static_cast<size_t> (index) < colours.size() ? colours[static_cast<size_t> (index)]
                                                                     : juce::Colours::white;
}
