/*
 * Runs the comb filter over at most two channels of a block, taking frequency and feedback from
 * their smoothing ramps and the comb LFO's half swing. When neither ramp is moving and the LFO is
 * inert, one tap and one loop gain serve the whole block. Otherwise the block is cut into
 * stretches: each sample's tap and gain are found first, and every channel then runs through the
 * same stretch.
 */
#include "engine/stages/CombStage.h"
#include "engine/lfo/PerSampleLfo.h"

void CombStage::process (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    const int n = buffer.getNumSamples();
    const int maxDelay = comb.beginBlock (v.runningRate);
    // A maximum delay below one sample leaves the block unchanged.
    if (maxDelay < 1)
        return;

    const int numChannels = std::min (2, buffer.getNumChannels());
    std::array<float*, 2> samples {};
    for (int ch = 0; ch < numChannels; ++ch)
        samples[(size_t) ch] = buffer.getWritePointer (ch);

    PerSampleLfo swing (lfo, v.combLfoMode, n, v.runningRate, halfSwing);
    auto& feedbackSmoother = feedback.ramp;
    auto& frequencySmoother = frequency.ramp;

    if (! feedbackSmoother.isSmoothing() && ! frequencySmoother.isSmoothing() && swing.isInert())
    {
        const auto gain = comb::loopGainFor (feedbackSmoother.getCurrentValue());
        const auto tap = comb::tapFor (frequencySmoother.getCurrentValue(), v.runningRate, maxDelay);
        for (size_t ch = 0; ch < (size_t) numChannels; ++ch)
            comb.processBlock (ch, tap, gain, samples[ch], n);
        return;
    }

    // The settings of a stretch come first, sample by sample, then each channel runs through it.
    // The loop gain costs a pow; it is worked out again only when the feedback moves.
    constexpr int stretchLength = 64;
    comb::Tap taps[stretchLength];
    float gains[stretchLength], swings[stretchLength];
    float lastFeedback = -1.0f, gain = 0.0f;

    for (int start = 0; start < n; start += stretchLength)
    {
        // The last stretch may be short: a block of 150 samples runs as 64, 64 and 22.
        const int length = std::min (stretchLength, n - start);
        swing.fill (swings, length);
        for (int i = 0; i < length; ++i)
        {
            float f = feedbackSmoother.getNextValue();
            float q = frequencySmoother.getNextValue();
            // The swing shifts frequency and feedback before the gain and tap are derived from
            // them.
            applyUnitSwing (swings[i], v.combLfoMode, q, f);

            if (f != lastFeedback)
            {
                gain = comb::loopGainFor (f);
                lastFeedback = f;
            }
            gains[i] = gain;
            taps[i] = comb::tapFor (q, v.runningRate, maxDelay);
        }
        for (size_t ch = 0; ch < (size_t) numChannels; ++ch)
            comb.processTaps (ch, taps, gains, samples[ch] + start, length);
    }
}
