/*
 * Reduces the sample rate of the first two channels in place by holding captured samples for a
 * possibly fractional number of running samples, after an optional low-pass at 0.45 of the reduced
 * rate. process chooses among four schemes: a fixed hold, a jittered hold, a random pick from the
 * last four captures, and Catmull-Rom interpolation between captures. All four share one
 * fractional counter and one held value per channel, which persist across blocks and mode changes.
 * The anti-alias coefficients are remade only when the cut-off or running rate changes.
 */
#include "engine/dsp/grask/GraskRateReducer.h"

#include "engine/dsp/CutoffLimit.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float noReductionFactor = 1.0f;
constexpr double antiAliasFractionOfTarget = 0.45;
constexpr float antiAliasQ = 0.7071f;
constexpr float jitterSpread = 0.15f;
constexpr float minJitterPeriod = 1.0f;
// A filter that passes its input unchanged, so a coefficient set exists before the first
// anti-alias call.
constexpr std::array<float, 6> passThroughBiquad { 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f };

// Brings a hold counter into [0, period). The counter is shared by every mode, and a factor
// that drops between blocks (or a period shorter than one sample) must not leave it beyond
// the period, where the cubic mode would read it as a position far outside its segment.
float wrapCounter (float c, float period) noexcept
{
    if (c >= 0.0f && c < period)
        return c;
    const auto wrapped = std::fmod (c, period);
    // fmod keeps the sign of c, so a negative counter, or a period that is not positive or is NaN,
    // falls back to 0.
    return wrapped >= 0.0f && wrapped < period ? wrapped : 0.0f;
}

// Counts one sample; true when a new sample is due (the remainder stays in c).
bool countSample (float& c, float period) noexcept
{
    // With period 2.5 from c = 0, new samples come when c reaches 3 (c becomes 0.5) and then 2.5
    // (c becomes 0), so holds alternate 3 and 2 samples long.
    c += 1.0f;
    if (c < period)
        return false;
    c = wrapCounter (c - period, period);
    return true;
}

float catmullRom (float p0, float p1, float p2, float p3, float t) noexcept
{
    // Runs from p1 at t = 0 to p2 at t = 1, shaped by the neighbours p0 and p3.
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t
                   + (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t * t);
}
} // namespace

// The coefficient object is created once here, so applyAntiAlias can overwrite it later without
// allocating.
GraskRateReducer::GraskRateReducer()
    : antiAliasCoefficients (new juce::dsp::IIR::Coefficients<float> (passThroughBiquad))
{
}

void GraskRateReducer::process (juce::dsp::AudioBlock<float> block, float rateFactor, double runningRate, Mode mode,
                                bool antiAlias) noexcept
{
    // The filter runs whenever antiAlias is set, before the factor is checked; at 96000 Hz and
    // factor 4 the target is 24000 Hz and the requested cut-off 10800 Hz, before limitCutoff.
    if (antiAlias)
        applyAntiAlias (block, runningRate, runningRate / rateFactor);
    // Written as a negation so that a NaN factor also leaves the samples untouched.
    if (! (rateFactor > noReductionFactor))
        return;

    const auto n = block.getNumSamples();
    for (size_t ch = 0; ch < std::min (block.getNumChannels(), numChannels); ++ch)
    {
        auto* d = block.getChannelPointer (ch);
        switch (mode)
        {
            case Mode::hold: hold (d, n, ch, rateFactor); break;
            case Mode::jitter: jitter (d, n, ch, rateFactor); break;
            case Mode::random: randomPick (d, n, ch, rateFactor); break;
            case Mode::cubic: cubic (d, n, ch, rateFactor); break;
        }
    }
}

void GraskRateReducer::applyAntiAlias (juce::dsp::AudioBlock<float> block, double runningRate,
                                       double targetRate) noexcept
{
    const auto cutoff = limitCutoff (static_cast<float> (antiAliasFractionOfTarget * targetRate), runningRate);
    // antiAliasCutoff starts at -1 (and returns to it on reset), so the first call always makes
    // coefficients.
    if (cutoff != antiAliasCutoff || runningRate != antiAliasRate)
    {
        // Written into the existing coefficient set: nothing is allocated on the audio thread.
        *antiAliasCoefficients = juce::dsp::IIR::ArrayCoefficients<float>::makeLowPass (runningRate, cutoff, antiAliasQ);
        antiAliasCutoff = cutoff;
        antiAliasRate = runningRate;
    }

    float* channels[numChannels] {};
    const auto count = std::min (block.getNumChannels(), numChannels);
    for (size_t ch = 0; ch < count; ++ch)
        channels[ch] = block.getChannelPointer (ch);
    // The filter's memory stays in antiAliasFilter between blocks; only the coefficients are
    // passed in each time.
    antiAliasFilter.process (antiAliasCoefficients->getRawCoefficients(), channels, count, block.getNumSamples());
}

template <typename Period>
void GraskRateReducer::sampleAndHold (float* d, size_t n, size_t ch, Period nextPeriod) noexcept
{
    // Counter and held value are copied into locals and written back at the end, so the next block
    // continues the same hold.
    auto c = counter[ch];
    auto h = held[ch];
    for (size_t i = 0; i < n; ++i)
    {
        // nextPeriod is called once per sample, so the jitter mode draws a fresh period for every
        // sample counted, not once per hold.
        if (countSample (c, nextPeriod()))
            h = d[i];
        d[i] = h;
    }
    counter[ch] = c;
    held[ch] = h;
}

void GraskRateReducer::hold (float* d, size_t n, size_t ch, float rateFactor) noexcept
{
    sampleAndHold (d, n, ch, [rateFactor] { return rateFactor; });
}

void GraskRateReducer::jitter (float* d, size_t n, size_t ch, float rateFactor) noexcept
{
    sampleAndHold (d, n, ch, [this, rateFactor]
    {
        const auto u = random.nextFloat();
        // The period varies by ±15% around the factor and never drops below one sample: a factor
        // of 4 gives 3.4 to 4.6.
        return std::max (minJitterPeriod, rateFactor + jitterSpread * rateFactor * (2.0f * u - 1.0f));
    });
}

void GraskRateReducer::randomPick (float* d, size_t n, size_t ch, float rateFactor) noexcept
{
    // Four captures per rateFactor samples: a factor of 8 captures every 2 samples, and each
    // capture also picks a new held value at random from the ring, possibly the one just written.
    const auto step = rateFactor / static_cast<float> (ringSize);
    auto c = counter[ch];
    auto h = held[ch];
    auto& ring = captureRing[ch];
    auto& index = captureIndex[ch];
    for (size_t i = 0; i < n; ++i)
    {
        if (countSample (c, step))
        {
            ring[static_cast<size_t> (index)] = d[i];
            index = (index + 1) % ringSize;
            h = ring[static_cast<size_t> (random.nextInt (ringSize))];
        }
        d[i] = h;
    }
    counter[ch] = c;
    held[ch] = h;
}

void GraskRateReducer::cubic (float* d, size_t n, size_t ch, float rateFactor) noexcept
{
    // The position within the segment is read before the count, so it must lie inside it now.
    auto c = wrapCounter (counter[ch], rateFactor);
    auto& p = history[ch];
    auto p3 = held[ch];
    for (size_t i = 0; i < n; ++i)
    {
        // t is read before the count, so at factor 4 it runs 0, 0.25, 0.5, 0.75 across a segment.
        const auto t = c / rateFactor;
        if (countSample (c, rateFactor))
        {
            // The history shifts one capture back, and the curve runs between p[1] and p[2],
            // captures that are older than the newest, p3.
            p = { p[1], p[2], p3 };
            p3 = d[i];
        }
        d[i] = catmullRom (p[0], p[1], p[2], p3, t);
    }
    counter[ch] = c;
    // The newest capture goes into the held slot that the other modes also use.
    held[ch] = p3;
}

void GraskRateReducer::reset() noexcept
{
    held = {};
    history = {};
    counter = {};
    antiAliasFilter.reset();
    antiAliasCutoff = -1.0f;
    antiAliasRate = 0.0;
    captureRing = {};
    captureIndex = {};
    // A random reseed undoes setSeed; set the seed again after reset for reproducible output.
    random.setSeedRandomly();
}
