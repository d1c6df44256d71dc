#pragma once

#include <juce_dsp/juce_dsp.h>
#include <utility>

// A rate-dependent effect prepared for both running rates, the device rate and twice it, so
// that switching oversampling exchanges the two (moves only) instead of preparing one anew.
template <typename Effect>
class RatePair
{
public:
    // prepareOne (effect, spec) readies one effect; the device-rate one is in use afterwards.
    template <typename PrepareFn>
    void prepare (const juce::dsp::ProcessSpec& device, PrepareFn&& prepareOne)
    {
        prepareOne (active, device);
        prepareOne (other, { 2.0 * device.sampleRate, 2 * device.maximumBlockSize, device.numChannels });
        doubled = false;
    }

    // Takes the set for the rate and empties it, as preparing it would.
    void use (bool doubledRate) noexcept
    {
        if (doubledRate != doubled)
        {
            std::swap (active, other);
            doubled = doubledRate;
        }
        active.reset();
    }

    Effect& operator*() noexcept { return active; }
    Effect* operator->() noexcept { return &active; }
    const Effect* operator->() const noexcept { return &active; }

private:
    Effect active, other;
    bool doubled = false;
};
