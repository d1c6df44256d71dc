#include "engine/processor/BCAP.h"
#include "engine/dsp/ModulationSettings.h"

namespace
{
constexpr size_t chorusPair = 0, wowPair = 2, flutterPair = 4;

// Applies settings to a chorus only when its (amount, speed) pair changed.
template <typename MakeSettings>
void updateChorus (SweptChorus& chorus, float* applied, float amount, float speed, MakeSettings make)
{
    const bool fresh = nothingApplied (applied);
    if (takeIfChanged (applied, amount, speed))
        applyChorusSettings (chorus, make (amount, speed), fresh);
}
} // namespace

void BCAP::applyWowFlutter (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    updateChorus (wowChorus, lastChorusSettings.data() + wowPair, v.wowAmount, v.wowSpeed, wowSettings);
    updateChorus (flutterChorus, lastChorusSettings.data() + flutterPair, v.wowAmount, v.wowSpeed, flutterSettings);
    runChorus (wowChorus, buffer);
    runChorus (flutterChorus, buffer);
}

void BCAP::applyChorus (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    updateChorus (chorus, lastChorusSettings.data() + chorusPair, v.chorusAmount, v.wowSpeed, chorusSettings);
    runChorus (chorus, buffer);
}
