/*
 * Runs the phaser over the block. The rate is set every block. Depth, an 800 Hz centre and zero
 * feedback are set only when rate or depth differs from the last pair taken, and the phaser is
 * cleared only when nothing had been applied before.
 */
#include "engine/stages/PhaserStage.h"
#include "engine/dsp/ModulationBlock.h"
#include "engine/dsp/ModulationSettings.h"

namespace
{
constexpr float phaserCentreHz = 800.0f;
} // namespace

void PhaserStage::process (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    auto& phaser = *phasers;
    const float rate = limitEffectRate (v.phaserRate);
    phaser.setRate (rate);

    const bool fresh = nothingApplied (lastSettings.data());
    if (takeIfChanged (lastSettings.data(), rate, v.phaserDepth))
    {
        phaser.setDepth (v.phaserDepth);
        phaser.setCentreFrequency (phaserCentreHz);
        phaser.setFeedback (0.0f);
        if (fresh)
            phaser.reset();
    }
    processFirstTwoChannels (phaser, buffer);
}
