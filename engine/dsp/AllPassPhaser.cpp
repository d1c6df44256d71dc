#include "engine/dsp/AllPassPhaser.h"
#include "engine/dsp/SampleScan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <emmintrin.h>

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
// in three SSE registers of (left, right) pairs, two stages to a register; each step takes the
// outputs of two steps before one stage along, so that no register waits on its own last
// result and each step costs one pass round a stage's memory. The lanes do the scalar
// all-pass's IEEE operations in its order, so the bits are the same. A mono block runs its
// channel in both lanes of a pair and keeps the left. With the cut-off standing for the whole
// block every lane takes the one coefficient.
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

    constexpr int registers = numStages / 2;
    constexpr int lag = 2;                              // steps from one stage to the next
    constexpr int toLast = lag * (numStages - 1);       // steps from the input to the last stage
    const int right = channels > 1 ? 1 : 0;
    auto& left = states[0];
    auto& other = states[(size_t) right];
    __m128 s[registers], g[registers], y[registers] {}, older[registers] {};
    for (size_t r = 0; r < registers; ++r)
    {
        s[r] = _mm_setr_ps (left[2 * r], other[2 * r], left[2 * r + 1], other[2 * r + 1]);
        g[r] = _mm_set1_ps (coefficient);
    }
    __m128 gOlder[registers];
    std::copy (g, g + registers, gOlder);

    const __m128 two = _mm_set1_ps (2.0f);
    const auto shiftIn = [] (__m128 first, __m128 previous) { return _mm_shuffle_ps (first, previous, _MM_SHUFFLE (1, 0, 1, 0)); };
    const auto shiftOn = [] (__m128 lower, __m128 upper) { return _mm_shuffle_ps (lower, upper, _MM_SHUFFLE (1, 0, 3, 2)); };
    const __m128i lastSample = _mm_set1_epi32 (n - 1);

    for (int t = 0; t < n + toLast; ++t)
    {
        const bool inside = t < n;
        const __m128 in = inside ? _mm_unpacklo_ps (_mm_load_ss (data[0] + t), _mm_load_ss (data[right] + t)) : _mm_setzero_ps();
        __m128 x[registers];
        for (size_t r = registers - 1; r > 0; --r)
            x[r] = shiftOn (older[r - 1], older[r]);
        x[0] = shiftIn (in, older[0]);
        std::copy (y, y + registers, older);
        if (! standing)
        {
            __m128 gt[registers];
            for (size_t r = registers - 1; r > 0; --r)
                gt[r] = shiftOn (gOlder[r - 1], gOlder[r]);
            gt[0] = shiftIn (_mm_set1_ps (inside ? coefficients[(size_t) t] : 0.0f), gOlder[0]);
            std::copy (g, g + registers, gOlder);
            std::copy (gt, gt + registers, g);
        }

        // At the block's edges some stages have no sample: their states stay.
        const bool edge = t < toLast || ! inside;
        for (size_t r = 0; r < registers; ++r)
        {
            const __m128 v = _mm_mul_ps (g[r], _mm_sub_ps (x[r], s[r]));
            const __m128 out = _mm_add_ps (v, s[r]);
            const __m128 next = _mm_add_ps (out, v);
            y[r] = _mm_sub_ps (_mm_mul_ps (two, out), x[r]);
            if (! edge)
            {
                s[r] = next;
                continue;
            }
            const int first = t - 2 * lag * static_cast<int> (r);
            const __m128i sample = _mm_setr_epi32 (first, first, first - lag, first - lag);
            const __m128 runs = _mm_castsi128_ps (_mm_andnot_si128 (_mm_cmplt_epi32 (sample, _mm_setzero_si128()),
                                                                    _mm_xor_si128 (_mm_cmpgt_epi32 (sample, lastSample), _mm_set1_epi32 (-1))));
            s[r] = _mm_or_ps (_mm_and_ps (runs, next), _mm_andnot_ps (runs, s[r]));
        }

        const int done = t - toLast;
        if (done >= 0)
        {
            const __m128 last = _mm_movehl_ps (y[registers - 1], y[registers - 1]);
            _mm_store_ss (data[0] + done, last);
            if (channels > 1)
                _mm_store_ss (data[1] + done, _mm_shuffle_ps (last, last, _MM_SHUFFLE (1, 1, 1, 1)));
        }
    }

    for (size_t r = 0; r < registers; ++r)
    {
        alignas (16) float lanes[4];
        _mm_store_ps (lanes, s[r]);
        left[2 * r] = lanes[0];
        left[2 * r + 1] = lanes[2];
        if (channels > 1)
        {
            other[2 * r] = lanes[1];
            other[2 * r + 1] = lanes[3];
        }
    }

    for (int ch = 0; ch < channels; ++ch)
        lastOutput[(size_t) ch] = data[ch][n - 1] * feedbackVolume[(size_t) ch].getTargetValue();
}
