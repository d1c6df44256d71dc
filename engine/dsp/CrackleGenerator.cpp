#include "engine/dsp/CrackleGenerator.h"
#include "engine/dsp/SampleScan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr float burstsPerSecondAtFull = 7.2f;
constexpr float noBurstRate = 0.0001f;    // below this the next burst is practically never
constexpr float minBurstRate = 0.00001f;  // below this no burst starts at all
constexpr int noBurstLo = 100000000;
constexpr int noBurstHi = 200000000;
constexpr int pairGapMin = 49;
constexpr int pairGapSpan = 170;
constexpr double impulseRefRate = 48000.0;
constexpr int shortImpulse = 12;
constexpr float shortImpulseDecay = 0.995f;
constexpr float impulseFloor = 1.0f / 1500.0f; // envelope at the end of an impulse
constexpr float impulseCutoff = 0.0002f;
constexpr float crackleLevel = 0.21f;
constexpr float hissLevel = 0.065f;
constexpr double highPassOmega = 879.646; // 2 pi x 140 Hz

bool holdsNaN (const juce::AudioBuffer<float>& buffer) noexcept
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        if (anyBeyond (buffer.getReadPointer (ch), buffer.getNumSamples(), std::numeric_limits<float>::infinity()))
            return true;
    return false;
}

int clampedInterval (double samples) noexcept
{
    return static_cast<int> (std::clamp (samples, 0.0, static_cast<double> (noBurstHi)));
}
} // namespace

CrackleGenerator::BurstInterval CrackleGenerator::burstInterval (float q, double runningRate) noexcept
{
    if (q < noBurstRate)
        return { noBurstLo, noBurstHi };
    return { clampedInterval (runningRate / (1.3 * q) * 0.7), clampedInterval (runningRate / (0.55 * q)) };
}

void CrackleGenerator::reset() noexcept
{
    active = 0;
    countdown = 0;
    lastRate = -1.0f;
    highPassIn = {};
    highPassOut = {};
}

void CrackleGenerator::drawCountdown (BurstInterval b) noexcept
{
    countdown = b.lo + random.nextInt (b.hi - b.lo + 1);
}

void CrackleGenerator::startBurst (BurstInterval b, float a, float follower, int channels, double runningRate) noexcept
{
    const bool pair = random.nextInt (2) + 1 == 2;

    auto& imp = impulses[(size_t) active++];
    imp.channel = random.nextInt (std::min (channels, 2));
    const double scale = runningRate / impulseRefRate;
    const double lo = (610.0 + 690.0 * a) * scale;
    const double hi = (1400.0 + 800.0 * a) * scale;
    imp.remaining = random.nextInt (static_cast<int> (hi - lo + 1.0)) + static_cast<int> (lo);
    imp.amplitude = (random.nextFloat() * 0.5f + 0.8f) * crackleLevel * a * follower;
    imp.envelope = 1.0f;
    imp.decay = imp.remaining <= shortImpulse ? shortImpulseDecay
                                              : std::pow (impulseFloor, 1.0f / (float) imp.remaining);

    if (pair && active < maxImpulses)
        countdown = pairGapMin + random.nextInt (pairGapSpan);
    else
        drawCountdown (b);
}

void CrackleGenerator::sumImpulses (std::array<float, 2>& acc) noexcept
{
    int kept = 0;
    for (int k = 0; k < active; ++k)
    {
        auto imp = impulses[(size_t) k];
        acc[(size_t) imp.channel] += imp.envelope * imp.amplitude;
        imp.envelope *= imp.decay;
        --imp.remaining;
        if (imp.remaining > 0 && imp.envelope > impulseCutoff)
            impulses[(size_t) kept++] = imp;
    }
    active = kept;
}

void CrackleGenerator::process (juce::AudioBuffer<float>& buffer, float noiseAmount, double runningRate) noexcept
{
    const int numChannels = buffer.getNumChannels();
    const int numSamples = buffer.getNumSamples();
    if (numChannels == 0 || numSamples == 0)
        return;

    const float a = noiseAmount * noiseAmount * noiseAmount;

    const float q = burstsPerSecondAtFull * a;
    const auto interval = burstInterval (q, runningRate);
    if (q != lastRate)
    {
        // A rate that moves every block (smoothed or LFO-modulated) must not restart the wait
        // each block, or no burst would ever come: the running countdown is kept while the
        // new rate allows it.
        if (lastRate < 0.0f || countdown <= 0 || countdown > interval.hi)
            drawCountdown (interval);
        lastRate = q;
    }

    const auto p = static_cast<float> (1.0 / (1.0 + highPassOmega / runningRate));
    const int channels = std::min (2, numChannels);
    auto* const* data = buffer.getArrayOfWritePointers();

    // With no noise, no impulse sounding and the high-pass at rest, each sample gets exactly +0
    // added (which turns a -0 into +0) and the high-pass stays at rest; only the random draws
    // are left out, and the generator is randomly seeded. A NaN in the block makes the level
    // follower, and with it the whole block, NaN: that block takes the full loop. The level
    // itself is only needed there.
    if (a == 0.0f && active == 0 && highPassAtRest() && ! holdsNaN (buffer))
    {
        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < numSamples; ++i)
                data[ch][i] += 0.0f;
        countdown = std::max (0, countdown - numSamples);
        highPassIn = {};
        highPassOut = {};
        return;
    }

    double sum = 0.0;
    for (int ch = 0; ch < numChannels; ++ch)
    {
        const auto* x = buffer.getReadPointer (ch);
        for (int i = 0; i < numSamples; ++i)
            sum += (double) x[i] * x[i];
    }
    const auto rms = static_cast<float> (std::sqrt (sum / ((double) numChannels * numSamples)));
    const float follower = std::sqrt (std::clamp (2.0f * rms, 0.0f, 1.0f));

    for (int i = 0; i < numSamples; ++i)
    {
        if (countdown > 0)
            --countdown;
        if (countdown <= 0 && q > minBurstRate)
        {
            if (active < maxImpulses)
                startBurst (interval, a, follower, channels, runningRate);
            else
                drawCountdown (interval);
        }

        std::array<float, 2> acc {};
        sumImpulses (acc);

        const float e = (2.0f * random.nextFloat() - 1.0f) * hissLevel * a * follower;

        for (int ch = 0; ch < channels; ++ch)
        {
            const float v = e + acc[(size_t) ch];
            const float out = (v - highPassIn[(size_t) ch] + highPassOut[(size_t) ch]) * p;
            highPassIn[(size_t) ch] = v;
            highPassOut[(size_t) ch] = out;
            data[ch][i] += out;
        }
    }
}
