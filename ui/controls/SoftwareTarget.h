#pragma once

#include <juce_graphics/juce_graphics.h>

// The state of JUCE's software renderer behind a Graphics, for the few drawings the project
// writes into the target's pixels itself with the renderer's own arithmetic. It is reached
// through JUCE's internals, as JUCE 7.0 lays them out; under another JUCE there is none, so
// everything is drawn by JUCE, and the tests that expect the direct paths fail until this is
// checked against it.
#define VORLASH_SOFTWARE_TARGET (JUCE_MAJOR_VERSION == 7 && JUCE_MINOR_VERSION == 0)

#if VORLASH_SOFTWARE_TARGET
namespace SoftwareTarget
{
using SavedState = juce::RenderingHelpers::SoftwareRendererSavedState;
using RectangleRegion = juce::RenderingHelpers::ClipRegions<SavedState>::RectangleListRegion;

// The renderer's current state when `g` draws into a software image with a plain translation
// and a clip of rectangles; null otherwise. `nothingToDraw` is set instead where the clip is
// empty.
SavedState* plainTarget (juce::Graphics& g, bool& nothingToDraw);

// The rectangles of a plain target's clip, in the target's pixels.
inline const juce::RectangleList<int>& clipRectangles (const SavedState& state)
{
    return static_cast<const RectangleRegion&> (*state.clip).clip;
}
} // namespace SoftwareTarget
#endif
