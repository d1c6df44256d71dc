#include "engine/BCAP.h"

#include "engine/GraskCrusher.h"
#include "engine/SlewLimiter.h"

void BCAP::applyGrask (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    crushGrask (buffer, graskSettingsFor (v.graskAmount, v.hostRate, v.runningRate, v.quantize), v.graskAlgo,
                v.graskAmount, v.runningRate, v.antiAlias, graskRateReducer, graskQuantiser);
}

void BCAP::applySlew (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    limitSlew (buffer, v.slew, v.runningRate, slewState);
}
