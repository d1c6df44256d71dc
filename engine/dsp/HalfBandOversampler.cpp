/*
 * Designs both half-band filters once, in the constructor, and runs each in polyphase form over
 * whole blocks. Going up, each host sample makes two running samples: the even one is the outer
 * pairs' sum over the line of history and new input, the odd one is the input delayed by
 * upMiddleDelay times the middle tap. Going down, the running block splits into even samples for
 * the pairs and odd ones for the middle tap, so only the outputs decimation keeps are computed.
 * initProcessing must size the lines first, and processSamplesDown reads the running buffer the
 * preceding processSamplesUp filled, over a block of the same length.
 */
#include "engine/dsp/HalfBandOversampler.h"

#include <algorithm>

namespace
{
// JUCE's settings for the first of its twice stages at its highest quality.
constexpr float upTransitionWidth = 0.10f * 0.5f, upStopbandDb = -90.0f;
constexpr float downTransitionWidth = 0.12f * 0.5f, downStopbandDb = -75.0f;
// JUCE scales the input of the interpolating filter by the factor to keep the level.
constexpr float upGain = 2.0f;

// Returns a copy of the designed coefficients; it is called twice, from the constructor.
juce::dsp::FIR::Coefficients<float> design (float transitionWidth, float stopbandDb)
{
    return *juce::dsp::FilterDesign<float>::designFIRLowpassHalfBandEquirippleMethod (transitionWidth, stopbandDb);
}
} // namespace

HalfBandOversampler::HalfBand::HalfBand (const juce::dsp::FIR::Coefficients<float>& coefficients)
{
    order = static_cast<int> (coefficients.getFilterOrder());
    // An even order puts the newest sample, the middle tap and every other pair on one phase.
    jassert (order % 2 == 0);
    // The middle of order + 1 coefficients sits at order / 2. For an order of 6, history is 3,
    // pairTaps holds fir[0] and fir[2], and middleTap is fir[3]; the upper half is taken to mirror
    // the lower.
    history = order / 2;
    const auto* fir = coefficients.getRawCoefficients();
    for (int k = 0; k < history; k += 2)
        pairTaps.push_back (fir[k]);
    middleTap = fir[history];
}

void HalfBandOversampler::HalfBand::sumPairs (const float* line, float* out, int n) const noexcept
{
    // Four pairs per pass over the block, so the sums go through memory a quarter as often; each
    // sum still takes its pairs one after another.
    constexpr int pairsPerPass = 4;
    const int pairs = static_cast<int> (pairTaps.size());
    // Every pass adds onto out, so it must start at zero.
    std::fill_n (out, n, 0.0f);
    for (int first = 0; first < pairs; first += pairsPerPass)
    {
        const int count = std::min (pairsPerPass, pairs - first);
        const float* taps = pairTaps.data() + first;
        const float* older = line + first;
        // Pair p joins line[i + p] with line[history + i - p]; for pair 0 these are the oldest and
        // newest samples of output i's window.
        const float* newer = line + history - first;
        if (count == pairsPerPass)
        {
            for (int i = 0; i < n; ++i)
            {
                float sum = out[i];
                sum += (older[i] + newer[i]) * taps[0];
                sum += (older[i + 1] + newer[i - 1]) * taps[1];
                sum += (older[i + 2] + newer[i - 2]) * taps[2];
                sum += (older[i + 3] + newer[i - 3]) * taps[3];
                out[i] = sum;
            }
            continue;
        }
        // Fewer than four pairs left go one pair per pass, which still adds each output's pairs in
        // order.
        for (int p = 0; p < count; ++p)
            for (int i = 0; i < n; ++i)
                out[i] += (older[i + p] + newer[i - p]) * taps[p];
    }
}

void HalfBandOversampler::Line::prepare (int historyLength, size_t blockLength)
{
    history = historyLength;
    // The history starts as zeros, so the first block sees silence before it.
    samples.assign (static_cast<size_t> (historyLength) + blockLength, 0.0f);
}

void HalfBandOversampler::Line::keepHistory (int n) noexcept
{
    // Moves samples[n .. n + history) to the front, so n must fit the room prepare gave. For
    // history 3 and n 5, samples 5, 6 and 7 become 0, 1 and 2.
    std::copy_n (samples.begin() + n, history, samples.begin());
}

HalfBandOversampler::HalfBandOversampler()
    : up (design (upTransitionWidth, upStopbandDb)), down (design (downTransitionWidth, downStopbandDb))
{
    // JUCE's interpolator reads its middle tap halfway back along its history; its decimator
    // keeps the other phase in a ring one longer than a quarter of its length.
    upMiddleDelay = (up.history - 1) / 2;
    // The decimator reads its middle tap from the start of the odd line, so the odd lines get
    // exactly this many history samples.
    downMiddleDelay = down.history / 2 + 1;
    const float stageLatency = static_cast<float> (up.order + down.order) * 0.5f;
    // This is order / 2 group delay per filter at the running rate, divided by the factor. Orders
    // of 30 and 26 would give 28 running samples, which is 14 host samples.
    latency = stageLatency / static_cast<float> (factor);
}

void HalfBandOversampler::initProcessing (size_t maxHostSamples)
{
    // Twice the host length, because processSamplesUp writes two running samples per host sample.
    running.setSize (static_cast<int> (numChannels), static_cast<int> (maxHostSamples * factor));
    // Scratch for one pair sum per host sample, shared by both directions.
    sums.assign (maxHostSamples, 0.0f);
    for (size_t ch = 0; ch < numChannels; ++ch)
    {
        upLines[ch].prepare (up.history, maxHostSamples);
        downEvenLines[ch].prepare (down.history, maxHostSamples);
        downOddLines[ch].prepare (downMiddleDelay, maxHostSamples);
    }
    reset();
}

void HalfBandOversampler::reset() noexcept
{
    running.clear();
    for (auto* lines : { &upLines, &downEvenLines, &downOddLines })
        for (auto& line : *lines)
            line.clear();
}

juce::dsp::AudioBlock<float> HalfBandOversampler::processSamplesUp (const juce::dsp::AudioBlock<const float>& input) noexcept
{
    const int n = static_cast<int> (input.getNumSamples());
    // Only the first two channels are filtered; with one input channel, only the first lines and
    // running channel change.
    const size_t channels = std::min (numChannels, input.getNumChannels());
    for (size_t ch = 0; ch < channels; ++ch)
    {
        auto& line = upLines[ch];
        const float* x = input.getChannelPointer (ch);
        float* block = line.block();
        for (int i = 0; i < n; ++i)
            block[i] = upGain * x[i];

        up.sumPairs (line.samples.data(), sums.data(), n);
        float* y = running.getWritePointer (static_cast<int> (ch));
        // The odd phase reads the scaled input upMiddleDelay samples back, reaching into the
        // line's history.
        const float* middle = block - upMiddleDelay;
        for (int i = 0; i < n; ++i)
        {
            y[2 * i] = sums[static_cast<size_t> (i)];
            y[2 * i + 1] = middle[i] * up.middleTap;
        }
        // This must come after both reads, since they reach into the history.
        line.keepHistory (n);
    }
    // This is a view of running, not a copy, so the caller works on it in place before
    // processSamplesDown reads it.
    return juce::dsp::AudioBlock<float> (running).getSubBlock (0, static_cast<size_t> (n) * factor);
}

void HalfBandOversampler::processSamplesDown (juce::dsp::AudioBlock<float>& output) noexcept
{
    // n fixes how much of running is read (2n samples), so it must equal the host block length
    // given to processSamplesUp.
    const int n = static_cast<int> (output.getNumSamples());
    const size_t channels = std::min (numChannels, output.getNumChannels());
    for (size_t ch = 0; ch < channels; ++ch)
    {
        auto& even = downEvenLines[ch];
        auto& odd = downOddLines[ch];
        const float* z = running.getReadPointer (static_cast<int> (ch));
        float* evenBlock = even.block();
        float* oddBlock = odd.block();
        for (int i = 0; i < n; ++i)
        {
            evenBlock[i] = z[2 * i];
            oddBlock[i] = z[2 * i + 1];
        }

        down.sumPairs (even.samples.data(), sums.data(), n);
        float* y = output.getChannelPointer (ch);
        // The odd line's start is its block delayed by its whole history, downMiddleDelay samples.
        const float* middle = odd.samples.data();
        for (int i = 0; i < n; ++i)
            y[i] = sums[static_cast<size_t> (i)] + middle[i] * down.middleTap;
        even.keepHistory (n);
        odd.keepHistory (n);
    }
}
