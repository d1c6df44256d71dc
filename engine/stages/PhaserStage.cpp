#include "engine/processor/BCAP.h"
#include "engine/dsp/ModulationBlock.h"
#include "engine/dsp/ModulationSettings.h"

namespace
{
constexpr float phaserCentreHz = 800.0f;
} // namespace

// Fully wet: the output is the all-pass chain alone, its cut-offs swept by the depth.
void BCAP::applyPhaser (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    const float rate = limitEffectRate (v.phaserRate);
    phaser.setRate (rate);

    const bool fresh = nothingApplied (lastPhaserSettings.data());
    if (takeIfChanged (lastPhaserSettings.data(), rate, v.phaserDepth))
    {
        phaser.setDepth (v.phaserDepth);
        phaser.setCentreFrequency (phaserCentreHz);
        phaser.setFeedback (0.0f);
        if (fresh)
            phaser.reset();
    }
    processFirstTwoChannels (phaser, buffer);
}
