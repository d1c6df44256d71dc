#include "SideBySideEffects.h"

#include "engine/dsp/CombReverb.h"

// The reverb must give JUCE's reverb's output bit for bit: through room size, damping, level,
// width and freeze changes (all but freeze ramp), blocks of any length, a reset and a new rate.
TEST (CombReverb, givesJucesReverbOutputBitForBit)
{
    juce::dsp::Reverb reference;
    CombReverb reverb;
    juce::Random random (5);

    expectOutputWithin (0.0f, reference, reverb, random, 25, [&] (int block, juce::Random& r)
    {
        juce::Reverb::Parameters p;
        p.roomSize = r.nextFloat();
        p.damping = r.nextFloat();
        p.wetLevel = block % 50 == 0 ? 1.0f : r.nextFloat();
        p.dryLevel = block % 50 == 0 ? 0.0f : r.nextFloat();
        p.width = block % 75 == 0 ? 1.0f : r.nextFloat();
        p.freezeMode = block % 100 == 75 ? 1.0f : 0.0f;
        reference.setParameters (p);
        reverb.setParameters (p);
    });
}
