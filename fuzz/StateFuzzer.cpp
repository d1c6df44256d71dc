// libFuzzer target: arbitrary bytes as a saved processor state.
#include <juce_events/juce_events.h>

#include "engine/processor/BCAP.h"

#include <cmath>
#include <cstdlib>

namespace
{
BCAP* processor = nullptr;
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // Never torn down: JUCE's shutdown at exit would run after its own statics are gone.
    new juce::ScopedJuceInitialiser_GUI();
    processor = new BCAP();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    processor->setStateInformation (data, static_cast<int> (size));

    for (auto* param : processor->getParameters())
        if (! std::isfinite (param->getValue()))
            std::abort();
    for (const auto* raw : { "mix", "hp_cut", "lp_cut", "split_cut", "flanger_rate", "delay_time_l" })
        if (! std::isfinite (processor->apvts.getRawParameterValue (raw)->load()))
            std::abort();

    juce::MemoryBlock saved;
    processor->getStateInformation (saved);
    return 0;
}
