#include "engine/processor/BCAP.h"
#include "engine/dsp/ModulationBlock.h"
#include "engine/dsp/ModulationSettings.h"

namespace
{
constexpr size_t chorusPair = 0, wowPair = 2, flutterPair = 4;

// Applies settings to a chorus only when its (amount, speed) pair changed or its wet hold ended.
template <typename MakeSettings>
void updateChorus (SweptChorus& chorus, const ChorusIdle& idle, float* applied, float amount, float speed,
                   MakeSettings make)
{
    const bool fresh = nothingApplied (applied);
    if (takeIfChanged (applied, amount, speed) || idle.releasedNow())
    {
        auto settings = make (amount, speed);
        settings.mix = idle.wet (settings.mix);
        applyChorusSettings (chorus, settings, fresh);
    }
}
} // namespace

void BCAP::applyWowFlutter (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    if (! wowIdle.run (v.wowAmount, v.runningRate, buffer.getNumSamples(), wowPreset.centreDelayMs, { &wowChorus, &flutterChorus }))
        return;
    updateChorus (wowChorus, wowIdle, lastChorusSettings.data() + wowPair, v.wowAmount, v.wowSpeed, wowSettings);
    updateChorus (flutterChorus, wowIdle, lastChorusSettings.data() + flutterPair, v.wowAmount, v.wowSpeed, flutterSettings);
    processFirstTwoChannels (wowChorus, buffer);
    processFirstTwoChannels (flutterChorus, buffer);
}

void BCAP::applyChorus (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    if (! chorusIdle.run (v.chorusAmount, v.runningRate, buffer.getNumSamples(), chorusPreset.centreDelayMs, { &chorus }))
        return;
    updateChorus (chorus, chorusIdle, lastChorusSettings.data() + chorusPair, v.chorusAmount, v.wowSpeed, chorusSettings);
    processFirstTwoChannels (chorus, buffer);
}
