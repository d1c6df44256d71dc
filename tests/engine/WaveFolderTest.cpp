#include <gtest/gtest.h>

#include "engine/dsp/WaveFolder.h"
#include "StageTestSupport.h"

TEST (WaveFolder, foldCurve)
{
    struct Case { float x, fold, symmetry, expected; };
    for (const auto& c : { Case { 0.5f, 0.0f, 0.0f, 0.5f },      // fold 0 leaves -1..1 alone
                           Case { -0.9f, 0.0f, 0.0f, -0.9f },
                           Case { 1.0f, 0.0f, 0.0f, 1.0f },
                           Case { 1.5f, 0.0f, 0.0f, 0.5f },      // folds back from the rail
                           Case { 0.1f, 1.0f, 0.0f, -0.4f },     // 24 x: 2.4 folds to -0.4
                           Case { -0.1f, 1.0f, 0.0f, 0.4f },
                           Case { 0.5f, 0.0f, 0.8f, -0.1f },     // 1.3 folds to 0.7, minus the offset
                           Case { 0.0f, 0.0f, 1.0f, 0.0f },
                           Case { 0.3f, 0.5f, 0.25f, -0.525f },  // 6.75 x + 0.25 = 2.275 folds to -0.275
                           Case { 0.25f, 1.0f, 0.0f, 0.0f } })   // 24 x = 6 folds to 0
        EXPECT_NEAR (foldSample (c.x, c.fold, c.symmetry), c.expected, 1e-5f)
            << "x " << c.x << " fold " << c.fold << " symmetry " << c.symmetry;
}

// However hard it is driven, the folded signal stays within the rails shifted by the symmetry.
TEST (WaveFolder, staysWithinTheRails)
{
    for (float m : { 0.0f, 0.4f, 1.0f })
        for (float x = -40.0f; x <= 40.0f; x += 0.013f)
        {
            const float y = foldSample (x, 1.0f, m);
            ASSERT_GE (y, -1.0f - m - 1e-5f);
            ASSERT_LE (y, 1.0f - m + 1e-5f);
        }
}

TEST (WaveFolder, lfoModesMoveFoldAndSymmetry)
{
    constexpr float x = 0.1f;
    struct Case { int mode; float fold, symmetry; };
    for (const auto& c : { Case { 0, 0.5f, 0.25f }, Case { 1, 0.0f, 0.75f }, Case { 2, 0.5f, 0.75f }, Case { 3, 0.0f, 0.25f } })
    {
        LfoState lfo;
        holdLfo (lfo, LfoPeak::top, 1.0f);
        auto fold = heldAt (0.0f);
        auto symmetry = heldAt (0.25f);
        juce::AudioBuffer<float> b (3, 1);
        for (int ch = 0; ch < 3; ++ch)
            b.setSample (ch, 0, x);

        PerSampleLfo swing { lfo, c.mode, 1, 48000.0, halfSwing };
        processWaveFolder (b, fold, symmetry, swing, c.mode);
        for (int ch = 0; ch < 3; ++ch) // every channel, not only the first two
            EXPECT_FLOAT_EQ (b.getSample (ch, 0), foldSample (x, c.fold, c.symmetry)) << "mode " << c.mode << " ch " << ch;
    }
}

// Fold and symmetry at rest (held ramps, an LFO at depth 0) give foldSample's bits in every
// mode and on every channel, in blocks where some samples fold and in blocks where none does.
TEST (WaveFolder, settingsAtRestGiveThePerSampleBits)
{
    struct Case { int mode; float fold, symmetry, level; };
    for (const auto& c : { Case { 0, 0.0f, 0.0f, 1.5f }, Case { 0, 0.0f, 0.0f, 0.5f }, Case { 1, 0.6f, 0.3f, 1.5f },
                           Case { 2, 1.0f, 1.0f, 1.5f }, Case { 3, 0.2f, 0.0f, 1.5f }, Case { 3, 0.0f, 0.2f, 0.5f } })
    {
        LfoState lfo;
        holdLfo (lfo, LfoPeak::top, 0.0f);
        auto fold = heldAt (c.fold);
        auto symmetry = heldAt (c.symmetry);
        auto b = noiseSignal (77, 3);
        b.applyGain (c.level);
        const auto input = b;

        PerSampleLfo swing { lfo, c.mode, b.getNumSamples(), 48000.0, halfSwing };
        processWaveFolder (b, fold, symmetry, swing, c.mode);
        for (int ch = 0; ch < 3; ++ch)
            for (int i = 0; i < b.getNumSamples(); ++i)
                ASSERT_EQ (b.getSample (ch, i), foldSample (input.getSample (ch, i), c.fold, c.symmetry))
                    << "mode " << c.mode << " ch " << ch << " sample " << i;
    }
}
