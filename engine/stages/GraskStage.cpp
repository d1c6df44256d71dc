/*
 * BCAP's crusher and slew, each a single call into a DSP helper with state held by the processor,
 * so rate reduction, quantising and slew carry over across blocks.
 */
#include "engine/processor/BCAP.h"

#include "engine/dsp/grask/GraskCrusher.h"
#include "engine/dsp/SlewLimiter.h"

void BCAP::applyGrask (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    crushGrask (buffer, graskSettingsFor (v.graskAmount, v.hostRate, v.runningRate, v.quantize), v.graskAlgo,
                v.graskAmount, v.runningRate, v.antiAlias, graskRateReducer, graskQuantiser);
}

void BCAP::applySlew (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    limitSlew (buffer, v.slew, v.runningRate, slewState);
}
