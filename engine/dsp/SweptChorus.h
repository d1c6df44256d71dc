#pragma once

#include <juce_dsp/juce_dsp.h>
#include <array>
#include <vector>

// A delay line whose delay a sine LFO sweeps around a centre delay, with feedback and a dry/wet
// mix: the chain's chorus, wow, flutter, vibrato and flanger. It computes what juce::dsp::Chorus
// computes, sample for sample, but calls the sine directly (JUCE goes through a std::function),
// moves through the line without the integer divisions JUCE's delay line takes at every sample
// of every channel, derives each sample's delay once for both channels, and mixes the dry
// signal in the same pass instead of through a copy of the block.
class SweptChorus
{
public:
    void prepare (const juce::dsp::ProcessSpec&);
    void reset() noexcept;

    // Each of these but the centre delay ramps to its new value.
    void setRate (float hz) noexcept { rate = hz; update(); }
    void setDepth (float newDepth) noexcept { depth = newDepth; update(); }
    void setCentreDelay (float ms) noexcept;
    void setFeedback (float newFeedback) noexcept { feedback = newFeedback; update(); }
    void setMix (float wetProportion) noexcept { mix = wetProportion; update(); }

    // Works on the first two channels of the context's block.
    void process (const juce::dsp::ProcessContextReplacing<float>&) noexcept;

    // At rest the chorus neither sweeps nor mixes in any of its wet signal, and no setting is
    // still ramping: its output is its input. keepWarm then moves the LFO and the line exactly as
    // process would, for much less, and leaves the block as it is, so that the chorus taken up
    // again sounds as if it had run all along.
    bool isAtRest() const noexcept;
    void keepWarm (const juce::dsp::ProcessContextReplacing<float>&) noexcept;

    // Every ramped setting takes this long to reach a new value.
    static constexpr double rampSeconds = 0.05;
    // At depth 1 the delay swings this far either side of the centre delay.
    static constexpr float sweepReachMs = 10.0f;

private:
    static constexpr int maxChannels = 2;
    static constexpr float lfoVolumePerDepth = 0.5f, sweepMsPerLfo = sweepReachMs / lfoVolumePerDepth;
    static constexpr float shortestCentreDelayMs = 1.0f, longestCentreDelayMs = 100.0f, shortestDelayMs = 1.0f;
    static constexpr int shortestLine = 4;

    using Smoothed = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    void update() noexcept;
    // The delay in samples that a sweep of `sweep` (volume applied) asks for.
    float delayFor (float sweep) const noexcept;
    float lfoIncrement() const noexcept;
    template <size_t channels>
    void keepLinesWarm (const juce::dsp::AudioBlock<float>&, int n) noexcept;

    // The per-sample settings of a stretch of the block: the delay and the mix both channels
    // share, and each channel's feedback.
    static constexpr int stretchLength = 64;
    struct Stretch
    {
        int whole[stretchLength];
        float fraction[stretchLength], wetGain[stretchLength], dryGain[stretchLength];
        float feedback[maxChannels][stretchLength];
    };
    void sweepStretch (Stretch&, int length, int channels) noexcept;
    template <size_t channels, bool fresh>
    void runLines (const Stretch&, float* const* samples, int length) noexcept;

    double sampleRate = 44100.0;
    float rate = 1.0f, depth = 0.25f, feedback = 0.0f, mix = 0.5f, centreDelay = 7.0f;

    // The LFO: a sine whose frequency ramps to each new rate, scaled by a ramped volume.
    juce::dsp::Phase<float> phase;
    Smoothed lfoFrequency { 440.0f }, lfoVolume;
    std::array<Smoothed, maxChannels> feedbackVolume;
    Smoothed dryVolume, wetVolume;

    // The line: one ring per channel, written backwards from a position both channels share.
    std::array<std::vector<float>, maxChannels> lines;
    int lineLength = shortestLine;
    int position = 0;
    int written = 0; // slots written since the last reset, at most the line's length
    std::array<float, maxChannels> lastOutput {};
};
