/*
 * Turns an LFO's value w (0..1), its depth and its target mode into what the display draws. A
 * centred swing of (w - 0.5) × depth is added to one or both targets and then clamped; frequencies
 * take the swing as semitones instead. modulatesFirstTarget and modulatesSecondTarget pick the
 * targets from the mode. Only modulateTargets and modulateSweptEffect check isLfoActive first, and
 * they return their input untouched when it fails. Captions and button faces come from the same
 * mode number.
 */
#include "ui/editor/LfoDisplayRules.h"

#include "engine/lfo/LfoWaveform.h"

#include <algorithm>
#include <cmath>

namespace
{
// The one edge width passed to lfoWaveform for every display value, so the drawn edges follow no
// parameter.
constexpr float displayEdgeWidth = 0.05f;
// At w = 1 and depth 1 the swing is 0.5 × 2 × 24 = 24 semitones, which is two octaves, a factor of
// 4; at w = 0 the factor is 0.25.
constexpr float fullDepthSemitones = 24.0f;
constexpr float semitonesPerOctave = 12.0f;

// Centred on w = 0.5, which gives 0, and spans ±depth / 2; for example w = 0.9 and depth 0.5 give
// 0.2.
float swing (float w, float depth) noexcept
{
    return (w - 0.5f) * depth;
}
} // namespace

bool isLfoActive (float depth, int mode) noexcept
{
    // The comparison is strict, so a depth of exactly lfoActiveDepth is inactive; the bypass mode
    // is inactive at any depth.
    return depth > lfoActiveDepth && mode != lfoBypassMode;
}

bool modulatesFirstTarget (int mode) noexcept
{
    // Any mode outside 0..2, including the bypass mode 3, selects neither target.
    return mode == 0 || mode == 2;
}

bool modulatesSecondTarget (int mode) noexcept
{
    return mode == 1 || mode == 2;
}

float lfoDisplayValue (float phase, int shape, float phaseOffset) noexcept
{
    return lfoWaveform (phase, shape, phaseOffset, displayEdgeWidth);
}

float unitModulation (float v, float w, float depth) noexcept
{
    return std::clamp (v + swing (w, depth), 0.0f, 1.0f);
}

float resonanceModulation (float v, float w, float depth, float lowest, float highest) noexcept
{
    // The doubled swing spans ±depth: v 0.5, w 1 and depth 0.4 give 0.9 before the clamp.
    return std::clamp (v + swing (w, depth) * 2.0f, lowest, highest);
}

void modulateFrequency (float& value, float w, float depth, float lowest, float highest) noexcept
{
    const float semitones = swing (w, depth) * 2.0f * fullDepthSemitones;
    // exp2 of semitones / 12: w 0.75 and depth 1 give 12 semitones, so 1000 Hz becomes 2000 Hz
    // before the clamp.
    value = std::clamp (value * std::exp2 (semitones / semitonesPerOctave), lowest, highest);
}

TargetPair modulateTargets (TargetPair values, float w, float depth, int mode) noexcept
{
    if (! isLfoActive (depth, mode))
        return values;
    if (modulatesFirstTarget (mode))
        values.first = unitModulation (values.first, w, depth);
    if (modulatesSecondTarget (mode))
        values.second = unitModulation (values.second, w, depth);
    return values;
}

SweptEffect modulateSweptEffect (SweptEffect values, float w, float depth, int mode, float lowestHz, float highestHz) noexcept
{
    if (! isLfoActive (depth, mode))
        return values;
    // hzSwing spans ±depth; the depth field takes half of it, ±depth / 2, and the rate in Hz takes
    // all of it.
    const float hzSwing = swing (w, depth) * 2.0f;
    if (modulatesFirstTarget (mode))
        values.depth = std::clamp (values.depth + hzSwing * 0.5f, 0.0f, 1.0f);
    if (modulatesSecondTarget (mode))
        values.rateHz = std::clamp (values.rateHz + hzSwing, lowestHz, highestHz);
    return values;
}

juce::String lfoModeCaption (int mode, const juce::String& first, const juce::String& second)
{
    switch (mode)
    {
        case 0: return first;
        case 1: return second;
        case 2: return first + "+" + second;
        // Every mode other than 0, 1 and 2, including bypass, gives an empty caption.
        default: return {};
    }
}

ButtonFace lfoTargetButton (int mode)
{
    // The clamp keeps the index inside the four-letter table: a negative mode shows "a", and any
    // mode above 3 shows the unlit "X".
    const int shown = std::clamp (mode, 0, lfoBypassMode);
    return { lfoTargetLetters[static_cast<size_t> (shown)], shown != lfoBypassMode };
}

ButtonFace lfoEditButton (bool phaseEdit, bool shapeEdit)
{
    // Phase edit wins when both flags are set.
    if (phaseEdit)
        return { "p", true };
    if (shapeEdit)
        return { "s", true };
    return {};
}
