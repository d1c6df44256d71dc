#include "engine/dsp/AllPassPhaser.h"
#include "engine/dsp/FloatLanes.h"
#include "engine/dsp/SampleScan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
float allPass (float x, float g, float& s) noexcept
{
    const float v = g * (x - s);
    const float y = v + s;
    s = y + v;
    return 2.0f * y - x;
}
} // namespace

void AllPassPhaser::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    cutoffs.assign (spec.maximumBlockSize / updateInterval + 1, 0.0f);
    coefficients.assign (spec.maximumBlockSize, 0.0f);
    coefficient = coefficientFor (cutoffHz);
    lastSwingPosition = -1.0f; // the swept cut-offs depend on the rate
    update();
    reset();
}

void AllPassPhaser::reset() noexcept
{
    lastOutput = {};
    for (auto& channel : states)
        channel.fill (0.0f);
    phase.reset();
    lfoFrequency.reset (lfoRate(), rampSeconds);
    lfoVolume.reset (sampleRate / updateInterval, rampSeconds);
    for (auto& f : feedbackVolume)
        f.reset (sampleRate, rampSeconds);
    updateCounter = 0;
}

void AllPassPhaser::setRate (float hz) noexcept
{
    rate = hz;
    update();
}

void AllPassPhaser::setDepth (float newDepth) noexcept
{
    depth = newDepth;
    update();
}

void AllPassPhaser::setCentreFrequency (float hz) noexcept
{
    normCentre = juce::mapFromLog10 (hz, lowestHz, topHz());
}

void AllPassPhaser::setFeedback (float newFeedback) noexcept
{
    feedback = newFeedback;
    update();
}

void AllPassPhaser::update() noexcept
{
    lfoFrequency.setTargetValue (rate);
    lfoVolume.setTargetValue (depth * 0.5f);
    for (auto& f : feedbackVolume)
        f.setTargetValue (feedback);
}

float AllPassPhaser::topHz() const noexcept
{
    return static_cast<float> (std::min (static_cast<double> (highestHz), highestFractionOfRate * sampleRate));
}

float AllPassPhaser::lfoRate() const noexcept
{
    return static_cast<float> (sampleRate / updateInterval);
}

float AllPassPhaser::coefficientFor (float hz) const noexcept
{
    const auto g = static_cast<float> (std::tan (juce::MathConstants<double>::pi * hz / sampleRate));
    return g / (1.0f + g);
}

void AllPassPhaser::sweep (int updates) noexcept
{
    constexpr float pi = juce::MathConstants<float>::pi;
    const float baseIncrement = juce::MathConstants<float>::twoPi / lfoRate();
    // At a volume of 0 at rest every swing is a signed zero, whatever the sine: the phase still
    // advances, the sine is left out.
    const bool silent = ! lfoVolume.isSmoothing() && lfoVolume.getTargetValue() == 0.0f;
    if (silent && ! lfoFrequency.isSmoothing())
    {
        // Every update point then takes the centre, as the steps below give it.
        const float increment = baseIncrement * lfoFrequency.getNextValue();
        for (int k = 0; k < updates; ++k)
            phase.advance (increment);
        const float swingTimesVolume = 0.0f * lfoVolume.getTargetValue();
        std::fill_n (cutoffs.begin(), updates, sweptHz (swingTimesVolume));
        return;
    }
    auto swing = [&] (float increment)
    {
        const float at = phase.advance (increment);
        return silent ? 0.0f : std::sin (at - pi);
    };
    if (lfoFrequency.isSmoothing())
    {
        for (int k = 0; k < updates; ++k)
            cutoffs[(size_t) k] = swing (baseIncrement * lfoFrequency.getNextValue());
    }
    else
    {
        const float increment = baseIncrement * lfoFrequency.getNextValue();
        for (int k = 0; k < updates; ++k)
            cutoffs[(size_t) k] = swing (increment);
    }

    if (! lfoVolume.isSmoothing())
    {
        const float volume = lfoVolume.getTargetValue();
        for (int k = 0; k < updates; ++k)
            cutoffs[(size_t) k] *= volume;
    }
    else
    {
        for (int k = 0; k < updates; ++k)
            cutoffs[(size_t) k] *= lfoVolume.getNextValue();
    }

    for (int k = 0; k < updates; ++k)
        cutoffs[(size_t) k] = sweptHz (cutoffs[(size_t) k]);
}

float AllPassPhaser::sweptHz (float swing) noexcept
{
    const float position = juce::jlimit (0.0f, 1.0f, swing + normCentre);
    if (position != lastSwingPosition)
    {
        lastSwingPosition = position;
        lastSweptHz = juce::mapToLog10 (position, lowestHz, topHz());
    }
    return lastSweptHz;
}

void AllPassPhaser::setCutoff (float hz) noexcept
{
    if (hz != cutoffHz)
    {
        cutoffHz = hz;
        coefficient = coefficientFor (hz);
    }
}

void AllPassPhaser::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const int n = static_cast<int> (block.getNumSamples());
    const int channels = std::min (maxChannels, static_cast<int> (block.getNumChannels()));

    const int firstUpdate = (updateInterval - updateCounter) % updateInterval;
    const int updates = n > firstUpdate ? (n - firstUpdate + updateInterval - 1) / updateInterval : 0;
    if (updates > 0)
        sweep (updates);

    float* data[maxChannels] {};
    for (int ch = 0; ch < channels; ++ch)
        data[ch] = block.getChannelPointer (static_cast<size_t> (ch));

    if (n > 0 && channels > 0 && runsWithoutFeedback (data, channels, n))
    {
        processWithoutFeedback (data, channels, n, updates);
        updateCounter = (updateCounter + n) % updateInterval;
        return;
    }

    int counter = updateCounter, k = 0;
    for (int i = 0; i < n; ++i)
    {
        if (counter == 0)
            setCutoff (cutoffs[(size_t) k++]);
        for (int ch = 0; ch < channels; ++ch)
        {
            auto& s = states[(size_t) ch];
            float out = data[ch][i] - lastOutput[(size_t) ch];
            for (auto& stage : s)
                out = allPass (out, coefficient, stage);
            data[ch][i] = out;
            lastOutput[(size_t) ch] = out * feedbackVolume[(size_t) ch].getNextValue();
        }
        if (++counter == updateInterval)
            counter = 0;
    }
    updateCounter = (updateCounter + n) % updateInterval;
}

// With the feedback at rest at 0 and its last product 0, each sample's input minus that product
// is the input itself, unless the input is -0 (which gives +0) or not finite (whose product the
// next sample would take).
bool AllPassPhaser::runsWithoutFeedback (float* const* data, int channels, int n) const noexcept
{
    for (int ch = 0; ch < channels; ++ch)
    {
        const auto& volume = feedbackVolume[(size_t) ch];
        if (volume.isSmoothing() || volume.getTargetValue() != 0.0f || lastOutput[(size_t) ch] != 0.0f)
            return false;
    }
    for (int ch = 0; ch < channels; ++ch)
        if (anyBeyond (data[ch], n, std::numeric_limits<float>::max()) || anyNegativeZero (data[ch], n))
            return false;
    return true;
}

// No stage then waits for the last stage's output of the sample before: stage k runs sample
// i - 2k while stage k + 1 runs sample i - 2k - 2. The twelve recurrences of both channels run
// in three registers of (left, right) pairs, register r holding stages r and r + 3, so that each
// register takes the outputs of the one before it (the first takes the input and the third's
// lower pair), two steps late: no register waits on its own last result and each step costs
// one pass round a stage's memory. The lanes do the scalar all-pass's IEEE operations in its
// order, so the bits are the same. A mono block runs its channel in both lanes of a pair and
// keeps the left. With the cut-off standing for the whole block every lane takes the one
// coefficient.
void AllPassPhaser::processWithoutFeedback (float* const* data, int channels, int n, int updates) noexcept
{
    const bool standing = std::all_of (cutoffs.begin(), cutoffs.begin() + updates, [this] (float hz) { return hz == cutoffHz; });
    if (! standing)
    {
        int counter = updateCounter, k = 0;
        for (int i = 0; i < n; ++i)
        {
            if (counter == 0)
                setCutoff (cutoffs[(size_t) k++]);
            coefficients[(size_t) i] = coefficient;
            if (++counter == updateInterval)
                counter = 0;
        }
    }

    using floatLanes::lowPairs;
    constexpr int registers = numStages / 2;
    constexpr int lag = 2;                              // steps from one stage to the next
    constexpr int toLast = lag * (numStages - 1);       // steps from the input to the last stage
    const int right = channels > 1 ? 1 : 0;
    auto& left = states[0];
    auto& other = states[(size_t) right];
    FloatLanes s[registers], g[registers], y[registers] {}, older[registers] {};
    for (size_t r = 0; r < registers; ++r)
    {
        s[r] = FloatLanes { left[r], other[r], left[r + registers], other[r + registers] };
        g[r] = FloatLanes (coefficient);
    }
    FloatLanes gOlder[registers];
    std::copy (g, g + registers, gOlder);
    const FloatLanes two (2.0f);

    for (int t = 0; t < n + toLast; ++t)
    {
        const bool inside = t < n;
        const FloatLanes in = inside ? floatLanes::pair (data[0][t], data[right][t]) : FloatLanes (0.0f);
        FloatLanes x[registers];
        for (size_t r = registers - 1; r > 0; --r)
            x[r] = older[r - 1];
        x[0] = lowPairs (in, older[registers - 1]);
        std::copy (y, y + registers, older);
        if (! standing)
        {
            FloatLanes gt[registers];
            for (size_t r = registers - 1; r > 0; --r)
                gt[r] = gOlder[r - 1];
            gt[0] = lowPairs (FloatLanes (inside ? coefficients[(size_t) t] : 0.0f), gOlder[registers - 1]);
            std::copy (g, g + registers, gOlder);
            std::copy (gt, gt + registers, g);
        }

        // At the block's edges some stages have no sample: their states stay.
        const bool edge = t < toLast || ! inside;
        for (size_t r = 0; r < registers; ++r)
        {
            const FloatLanes v = g[r] * (x[r] - s[r]);
            const FloatLanes out = v + s[r];
            const FloatLanes next = out + v;
            y[r] = two * out - x[r];
            if (! edge)
            {
                s[r] = next;
                continue;
            }
            const auto runs = [t, n] (int stage) { const int sample = t - lag * stage; return sample >= 0 && sample < n; };
            const bool lower = runs (static_cast<int> (r)), upper = runs (static_cast<int> (r) + registers);
            s[r] = xsimd::select (floatLanes::Bools { lower, lower, upper, upper }, next, s[r]);
        }

        const int done = t - toLast;
        if (done >= 0)
        {
            alignas (16) float last[FloatLanes::size];
            y[registers - 1].store_aligned (last);
            data[0][done] = last[2];
            if (channels > 1)
                data[1][done] = last[3];
        }
    }

    for (size_t r = 0; r < registers; ++r)
    {
        alignas (16) float lanes[FloatLanes::size];
        s[r].store_aligned (lanes);
        left[r] = lanes[0];
        left[r + registers] = lanes[2];
        if (channels > 1)
        {
            other[r] = lanes[1];
            other[r + registers] = lanes[3];
        }
    }

    for (int ch = 0; ch < channels; ++ch)
        lastOutput[(size_t) ch] = data[ch][n - 1] * feedbackVolume[(size_t) ch].getTargetValue();
}
