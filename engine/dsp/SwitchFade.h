#pragma once

#include <algorithm>

// A gain that moves from 0 to 1 or back over a few milliseconds, one step per sample, so that
// a switch (a stage in or out, a new chain order, another running rate) fades instead of
// stepping the output.
class SwitchFade
{
public:
    static constexpr double fadeSeconds = 0.005;

    // Whether the gain already stands at target (0 or 1). Before its first use it takes the
    // target at once: what is switched at the start needs no fade.
    bool settle (float target) noexcept
    {
        if (gain < 0.0f)
            gain = target;
        return gain == target;
    }

    bool isAt (float target) const noexcept { return gain == target; }
    void forget() noexcept { gain = unset; }

    // Calls perSample (i, g) for each of n samples, the gain moving toward target first.
    template <typename PerSample>
    void run (int n, float target, double rate, PerSample&& perSample) noexcept
    {
        const auto step = static_cast<float> (1.0 / (fadeSeconds * rate));
        for (int i = 0; i < n; ++i)
        {
            gain = target > gain ? std::min (target, gain + step) : std::max (target, gain - step);
            perSample (i, gain);
        }
    }

    // out = from + (out - from) x g on each channel: out fades in over from, or out to it.
    void crossfade (float* const* out, const float* const* from, int channels, int n, float target, double rate) noexcept
    {
        run (n, target, rate, [&] (int i, float g)
        {
            for (int ch = 0; ch < channels; ++ch)
                out[ch][i] = from[ch][i] + (out[ch][i] - from[ch][i]) * g;
        });
    }

    // out x g on each channel: a fade from or to silence.
    void fade (float* const* out, int channels, int n, float target, double rate) noexcept
    {
        run (n, target, rate, [&] (int i, float g)
        {
            for (int ch = 0; ch < channels; ++ch)
                out[ch][i] *= g;
        });
    }

private:
    static constexpr float unset = -1.0f;
    float gain = unset;
};
