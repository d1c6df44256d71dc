#include "engine/processor/BCAP.h"
#include "engine/dsp/ModulationBlock.h"
#include "engine/dsp/ModulationSettings.h"

namespace
{
constexpr size_t chorusPair = 0, wowPair = 2, flutterPair = 4;

// Applies settings to a chorus only when its (amount, speed) pair changed.
template <typename MakeSettings>
void updateChorus (juce::dsp::Chorus<float>& chorus, float* applied, float amount, float speed, MakeSettings make)
{
    const bool fresh = nothingApplied (applied);
    if (takeIfChanged (applied, amount, speed))
        applyChorusSettings (chorus, make (amount, speed), fresh);
}
} // namespace

void BCAP::applyWowFlutter (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    if (! chorusesRun (wowIdle, v.wowAmount, v.runningRate, buffer.getNumSamples(), { &wowChorus, &flutterChorus }))
        return;
    updateChorus (wowChorus, lastChorusSettings.data() + wowPair, v.wowAmount, v.wowSpeed, wowSettings);
    updateChorus (flutterChorus, lastChorusSettings.data() + flutterPair, v.wowAmount, v.wowSpeed, flutterSettings);
    processFirstTwoChannels (wowChorus, buffer);
    processFirstTwoChannels (flutterChorus, buffer);
}

void BCAP::applyChorus (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    if (! chorusesRun (chorusIdle, v.chorusAmount, v.runningRate, buffer.getNumSamples(), { &chorus }))
        return;
    updateChorus (chorus, lastChorusSettings.data() + chorusPair, v.chorusAmount, v.wowSpeed, chorusSettings);
    processFirstTwoChannels (chorus, buffer);
}
