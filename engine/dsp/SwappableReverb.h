#pragma once

#include <juce_dsp/juce_dsp.h>
#include <memory>

// juce::dsp::Reverb behind a pointer, so that one prepared for each running rate can be
// exchanged on the audio thread (re-preparing it for another rate allocates).
class SwappableReverb
{
public:
    using Parameters = juce::dsp::Reverb::Parameters;

    const Parameters& getParameters() const noexcept { return impl->getParameters(); }
    void setParameters (const Parameters& p) { impl->setParameters (p); }
    bool isEnabled() const noexcept { return impl->isEnabled(); }
    void setEnabled (bool on) noexcept { impl->setEnabled (on); }
    void prepare (const juce::dsp::ProcessSpec& spec) { impl->prepare (spec); }
    void reset() noexcept { impl->reset(); }

    template <typename ProcessContext>
    void process (const ProcessContext& context) noexcept
    {
        impl->process (context);
    }

private:
    std::unique_ptr<juce::dsp::Reverb> impl = std::make_unique<juce::dsp::Reverb>();
};
