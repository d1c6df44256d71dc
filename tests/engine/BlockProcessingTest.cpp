#include "engine/ProcessorFixture.h"

#include <cmath>

namespace
{
void expectDelayedCopy (const juce::AudioBuffer<float>& in, const juce::AudioBuffer<float>& out, int latency,
                        const std::string& label)
{
    for (int ch = 0; ch < in.getNumChannels(); ++ch)
    {
        for (int i = 0; i < in.getNumSamples(); ++i)
        {
            const float expected = i >= latency ? in.getSample (ch, i - latency) : 0.0f;
            ASSERT_EQ (out.getSample (ch, i), expected) << label << " channel " << ch << " sample " << i;
        }
    }
}
} // namespace

TEST (BlockProcessing, mixZeroAndBypassGiveTheInputDelayedByTheLatencyBitForBit)
{
    struct Case { const char* id; float value; bool oversample; int block; };
    for (const auto& c : { Case { "mix", 0.0f, false, 512 }, Case { "mix", 0.0f, true, 512 },
                           Case { "bypass", 1.0f, false, 256 }, Case { "bypass", 1.0f, true, 100 },
                           Case { "mix", 0.0f, true, 1300 } })
    {
        ProcessorFixture f;
        f.prepare();
        f.set (c.id, c.value);
        f.set ("oversample", c.oversample ? 1.0f : 0.0f);
        f.set ("grask", 0.8f);
        const auto in = noiseSignal (4000);

        // The first block reports the latency; the dry path is aligned from the first block.
        const auto out = f.process (in, c.block);
        const int latency = c.oversample ? juce::roundToInt (f.processor.oversampling.getLatencyInSamples()) : 0;
        EXPECT_EQ (latency > 0, c.oversample);
        const auto label = std::string (c.id) + (c.oversample ? " oversampled" : "") + " block " + std::to_string (c.block);
        expectDelayedCopy (in, out, latency, label);
        EXPECT_EQ (f.processor.outputPeakLeft.load(), 0.0f) << label;
    }
}
