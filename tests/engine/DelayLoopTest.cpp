#include <gtest/gtest.h>

#include "support/ProcessorFixture.h"

// In the default order the low-pass follows the delay, so in loop mode every repeat passes the
// low-pass before it is fed back; 750-sample echoes must come out the same whether the host
// sends blocks longer or shorter than the delay.
TEST (DelayLoop, repeatsTheSameForAnyBlockSize)
{
    constexpr int length = 24000;
    constexpr int burst = 4096;
    constexpr int echoes = 2000; // after the burst, only its repeats sound
    for (const bool oversample : { false, true })
    {
        auto input = noiseSignal (length);
        for (int ch = 0; ch < 2; ++ch)
            input.clear (ch, burst, length - burst);

        std::vector<juce::AudioBuffer<float>> outputs;
        for (const int block : { 2048, 64 })
        {
            ProcessorFixture f (2048);
            f.bypassEverything();
            f.apply ({ { "bypass_delay", 0.0f }, { "delay_fb_loop", 1.0f }, { "delay_mix_l", 0.8f },
                       { "delay_mix_r", 0.7f }, { "delay_time_l", 7.0f }, { "delay_time_r", 6.0f },
                       { "bypass_lp", 0.0f }, { "lp_cut", 1500.0f }, { "oversample", oversample ? 1.0f : 0.0f } });
            f.prepare();
            outputs.push_back (f.process (input, block));
        }

        float largestDifference = 0.0f, latePeak = 0.0f;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < length; ++i)
            {
                largestDifference = std::max (largestDifference, std::abs (outputs[0].getSample (ch, i) - outputs[1].getSample (ch, i)));
                if (i >= burst && i < burst + echoes)
                    latePeak = std::max (latePeak, std::abs (outputs[1].getSample (ch, i)));
            }
        EXPECT_LT (largestDifference, 1e-5f) << "oversample " << oversample;
        EXPECT_GT (latePeak, 0.01f) << "oversample " << oversample; // the burst repeats
    }
}
