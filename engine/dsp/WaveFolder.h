#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "engine/lfo/PerSampleLfo.h"

// Triangle fold at fold f and symmetry m (both 0..1): the input gains up to 24x, is offset
// by m, folded back into -1..1 with period 4, and the offset is removed again.
float foldSample (float x, float fold, float symmetry) noexcept;

// The folder over every channel; the LFO moves the fold in modes 0 and 2, the symmetry in 1 and 2.
void processWaveFolder (juce::AudioBuffer<float>& buffer, PerSampleLfo::Smoother& fold,
                        PerSampleLfo::Smoother& symmetry, PerSampleLfo& lfo, int lfoMode) noexcept;
