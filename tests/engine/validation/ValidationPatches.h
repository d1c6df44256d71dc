#pragma once

#include "support/ProcessorFixture.h"
#include "support/ScenarioPatches.h"

// Every stage on at a musical middle setting, the LFOs running and the split on.
inline void setEverythingOn (ProcessorFixture& f, bool oversample)
{
    f.apply (everythingOnPatch (oversample));
}

inline bool allFinite (const juce::AudioBuffer<float>& b)
{
    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        for (int i = 0; i < b.getNumSamples(); ++i)
            if (! std::isfinite (b.getSample (ch, i)))
                return false;
    return true;
}

inline float peakOf (const juce::AudioBuffer<float>& b, int start = 0)
{
    return b.getMagnitude (start, b.getNumSamples() - start);
}
