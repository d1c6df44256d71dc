#include "support/ProcessorFixture.h"

#include <cmath>

// A switch moved and moved back must not click. A 200 Hz sine at 0.5 goes through the processor
// at its defaults plus the row's patch; each change lands on a chosen sample, in the middle of a
// host block. The largest sample-to-sample step in the 100 ms after each change is held to 1.5
// times the signal's own: the largest of the input's, the output's before the first change and
// the output's once the first change has settled, before the second.
// The second change comes half a second after the first, longer than any stage's line, so a stage
// that resumes would read what its lines held before it stopped.
namespace
{
constexpr double rate = ProcessorFixture::rate;
constexpr int hostBlock = 512;
constexpr double sineHz = 200.0;
constexpr float sineLevel = 0.5f;
constexpr float allowedRatio = 1.5f;
const int steadyFrom = static_cast<int> (0.5 * rate);
const int firstChange = static_cast<int> (1.5 * rate) + 123;
const int secondChange = static_cast<int> (2.0 * rate) + 301;
const int window = static_cast<int> (0.1 * rate);
const int settledAfter = static_cast<int> (0.2 * rate);

struct Row
{
    const char* name;
    PatchValues patch, first, second;
    bool hostBypassBetween = false; // processBlockBypassed between the two changes
    float dc = 0.0f;                // an offset under the sine
};

float largestStep (const juce::AudioBuffer<float>& b, int from, int to)
{
    float step = 0.0f;
    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        for (int i = from + 1; i < to; ++i)
            step = std::max (step, std::abs (b.getSample (ch, i) - b.getSample (ch, i - 1)));
    return step;
}

// Returns the largest step after each change over the signal's own step.
std::array<float, 2> stepRatios (const Row& row)
{
    ProcessorFixture f (hostBlock);
    f.apply (row.patch);
    f.prepare();

    const int total = secondChange + window;
    juce::AudioBuffer<float> io (2, total);
    for (int i = 0; i < total; ++i)
        for (int ch = 0; ch < 2; ++ch)
            io.setSample (ch, i, row.dc + sineLevel * static_cast<float> (std::sin (juce::MathConstants<double>::twoPi * sineHz * i / rate)));
    const float inputStep = largestStep (io, 0, total);

    juce::MidiBuffer midi;
    for (int start = 0; start < total;)
    {
        if (start == firstChange)
            f.apply (row.first);
        if (start == secondChange)
            f.apply (row.second);
        const int next = start < firstChange ? firstChange : start < secondChange ? secondChange : total;
        const int n = std::min (hostBlock - start % hostBlock, next - start);
        juce::AudioBuffer<float> view (io.getArrayOfWritePointers(), 2, start, n);
        if (row.hostBypassBetween && start >= firstChange && start < secondChange)
            f.processor.processBlockBypassed (view, midi);
        else
            f.processor.processBlock (view, midi);
        start += n;
    }

    const float own = std::max ({ inputStep, largestStep (io, steadyFrom, firstChange),
                                  largestStep (io, firstChange + settledAfter, secondChange) });
    return { largestStep (io, firstChange - 1, firstChange + window) / own,
             largestStep (io, secondChange - 1, secondChange + window) / own };
}
} // namespace

TEST (SwitchClicks, noSwitchMovedAndMovedBackSteps)
{
    const PatchValues lowPass { { "lp_cut", 300.0f } };
    const auto bypassOnThenOff = [] (const char* id, PatchValues patch) -> Row
    {
        return { id, std::move (patch), { { id, 1.0f } }, { { id, 0.0f } } };
    };
    const PatchValues freeEchoes { { "bypass_delay", 0.0f }, { "delay_free", 1.0f }, { "delay_mix_l", 1.0f },
                                   { "delay_mix_r", 1.0f }, { "delay_time_l", 2.0f }, { "delay_time_r", 2.0f } };
    const Row rows[] = {
        bypassOnThenOff ("bypass_flanger", { { "flanger_depth", 1.0f } }),
        bypassOnThenOff ("bypass_wow_chorus", { { "wow_flutter", 1.0f }, { "chorus", 1.0f } }),
        bypassOnThenOff ("bypass_comb", { { "comb_freq", 0.3f }, { "comb_feedback", 0.9f } }),
        bypassOnThenOff ("bypass_reverb", { { "reverb_mix", 1.0f }, { "reverb_size", 0.7f } }),
        bypassOnThenOff ("bypass_split", { { "bypass_split", 0.0f }, { "split_cut", 300.0f }, { "split_filter", 1.0f } }),
        bypassOnThenOff ("bypass_wf", { { "wf_fold", 0.5f }, { "wf_symmetry", 0.3f } }),
        bypassOnThenOff ("bypass", lowPass),
        { "mix 1 to 0 and back", lowPass, { { "mix", 0.0f } }, { { "mix", 1.0f } } },
        { "host bypass on, then off", lowPass, {}, {}, true },
        { "free delay time 2 to 5 and back", freeEchoes, { { "delay_time_l", 5.0f }, { "delay_time_r", 5.0f } },
          { { "delay_time_l", 2.0f }, { "delay_time_r", 2.0f } } },
        // The DC blocker follows the crusher and the drive; an offset under the signal, which no
        // high-pass removes first, must not step.
        { "grask to 0 and back over DC", { { "bypass_hp", 1.0f }, { "grask", 0.05f } }, { { "grask", 0.0f } },
          { { "grask", 0.05f } }, false, 0.3f },
        { "drive to 0 and back over DC", { { "bypass_hp", 1.0f }, { "sat_drive", 0.1f } }, { { "sat_drive", 0.0f } },
          { { "sat_drive", 0.1f } }, false, 0.3f },
    };
    for (const auto& row : rows)
    {
        const auto ratios = stepRatios (row);
        EXPECT_LE (ratios[0], allowedRatio) << row.name << ", first change";
        EXPECT_LE (ratios[1], allowedRatio) << row.name << ", change back";
    }
}
