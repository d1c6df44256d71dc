#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// The comb stage's feedback comb: a ring of maxDelay + 1 samples per channel, read at a
// fractional delay between 0.1 ms (frequency 1) and 30 ms (frequency 0).
namespace comb
{
inline constexpr double longestDelaySeconds = 0.03;
inline constexpr double delaySpanSeconds = 0.0299;
inline constexpr float feedbackCurve = 0.65f;
inline constexpr float maxLoopGain = 0.99f;

struct Tap
{
    int whole = 1;
    float fraction = 0.0f;
};

// The longest delay in samples at a rate; the ring is one sample longer.
inline int maxDelaySamples (double runningRate) noexcept
{
    return static_cast<int> (longestDelaySeconds * runningRate);
}

// Frequency q (0..1) to a delay of at least one sample and at most maxDelay.
inline Tap tapFor (float q, double runningRate, int maxDelay) noexcept
{
    auto d = static_cast<float> ((longestDelaySeconds - delaySpanSeconds * q) * runningRate);
    d = d < 1.0f ? 1.0f : std::min (static_cast<float> (maxDelay), d);
    const auto whole = static_cast<int> (d);
    return { whole, d - static_cast<float> (whole) };
}

// Feedback f (0..1) to the loop gain, which never reaches 1.
inline float loopGainFor (float f) noexcept
{
    return std::clamp (std::pow (f, feedbackCurve), 0.0f, maxLoopGain);
}

// The two ring slots a tap reads, tap.whole and one more behind the write index p.
struct TapSlots
{
    int nearer, further;
};

inline TapSlots slotsOf (int ringLength, int p, Tap tap) noexcept
{
    int j = p - tap.whole;
    if (j < 0)
        j += ringLength;
    int k = j - 1;
    if (k < 0)
        k += ringLength;
    return { j, k };
}

// One sample through the comb: ring holds ringLength samples and p is its write index.
inline float process (float* ring, int ringLength, int& p, Tap tap, float gain, float x) noexcept
{
    const auto [j, k] = slotsOf (ringLength, p, tap);
    const float y = (ring[j] + (ring[k] - ring[j]) * tap.fraction) * gain + x;
    ring[p] = y;
    if (++p >= ringLength)
        p = 0;
    return y;
}
// process on a ring written `written` times since it was cleared, fewer than its length: a slot
// further back than that reads as silence.
inline float processFresh (float* ring, int ringLength, int& p, int& written, Tap tap, float gain, float x) noexcept
{
    const auto [j, k] = slotsOf (ringLength, p, tap);
    const float a = tap.whole <= written ? ring[j] : 0.0f;
    const float b = tap.whole < written ? ring[k] : 0.0f;
    const float y = (a + (b - a) * tap.fraction) * gain + x;
    ring[p] = y;
    if (++p >= ringLength)
        p = 0;
    ++written;
    return y;
}

// A block at one tap and loop gain. At gain 0 the input passes unchanged and only the ring is
// written, so that feedback turned up later finds the recent signal there.
inline void processBlock (float* ring, int ringLength, int& p, Tap tap, float gain, float* x, int n) noexcept
{
    if (gain != 0.0f)
    {
        for (int i = 0; i < n; ++i)
            x[i] = process (ring, ringLength, p, tap, gain, x[i]);
        return;
    }
    // In runs up to the ring's end, a copy each.
    for (int done = 0; done < n;)
    {
        const int run = std::min (n - done, ringLength - p);
        std::copy_n (x + done, run, ring + p);
        done += run;
        p += run;
        if (p >= ringLength)
            p = 0;
    }
}
} // namespace comb

// The comb stage's two rings. They are sized for the ring at twice the device rate. A reset
// clears nothing: until a ring has been written all the way round, what lies further back than
// its writes since the reset reads as silence.
class CombFilter
{
public:
    // Ring memory per channel, in seconds of the device rate.
    static constexpr double capacitySeconds = 0.1;

    void prepare (double deviceRate)
    {
        for (auto& ring : rings)
            ring.assign (static_cast<size_t> (1 + static_cast<int> (capacitySeconds * deviceRate)), 0.0f);
        writePos = {};
        written = {};
    }

    void reset() noexcept
    {
        writePos = {};
        written = {};
    }

    // Fits the ring to a block's running rate; returns its longest delay, 0 when the memory holds
    // no delay of one sample.
    int beginBlock (double runningRate) noexcept
    {
        const int maxDelay = std::min (comb::maxDelaySamples (runningRate), capacity() - 1);
        if (maxDelay < 1)
            return 0;
        ringLength = maxDelay + 1;
        for (size_t ch = 0; ch < writePos.size(); ++ch)
        {
            writePos[ch] %= ringLength;
            written[ch] = std::min (written[ch], ringLength);
        }
        return maxDelay;
    }

    // A block of a channel at one tap and loop gain.
    void processBlock (size_t channel, comb::Tap tap, float gain, float* x, int n) noexcept
    {
        if (written[channel] >= ringLength || gain == 0.0f)
        {
            comb::processBlock (rings[channel].data(), ringLength, writePos[channel], tap, gain, x, n);
            written[channel] = std::min (ringLength, written[channel] + n);
            return;
        }
        processFresh (channel, n, [&] (int) { return tap; }, [gain] (int) { return gain; }, x);
    }

    // n samples of a channel, each at its own tap and loop gain. The ring's place is held in
    // locals meanwhile, which the sample stores cannot alias.
    void processTaps (size_t channel, const comb::Tap* taps, const float* gains, float* x, int n) noexcept
    {
        if (written[channel] < ringLength)
        {
            processFresh (channel, n, [taps] (int i) { return taps[i]; }, [gains] (int i) { return gains[i]; }, x);
            return;
        }
        float* ring = rings[channel].data();
        const int length = ringLength;
        int p = writePos[channel];
        for (int i = 0; i < n; ++i)
            x[i] = comb::process (ring, length, p, taps[i], gains[i], x[i]);
        writePos[channel] = p;
    }

    int capacity() const noexcept { return static_cast<int> (rings[0].size()); }

private:
    template <typename TapAt, typename GainAt>
    void processFresh (size_t channel, int n, TapAt&& tapAt, GainAt&& gainAt, float* x) noexcept
    {
        float* ring = rings[channel].data();
        int p = writePos[channel], w = written[channel];
        for (int i = 0; i < n; ++i)
            x[i] = comb::processFresh (ring, ringLength, p, w, tapAt (i), gainAt (i), x[i]);
        writePos[channel] = p;
        written[channel] = std::min (ringLength, w);
    }

    std::array<std::vector<float>, 2> rings;
    std::array<int, 2> writePos {};
    std::array<int, 2> written {}; // samples written since the last reset, at most the ring's length
    int ringLength = 1;
};
