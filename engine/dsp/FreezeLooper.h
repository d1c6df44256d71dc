#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <array>
#include <vector>

#include "engine/dsp/RecordedLine.h"

// Bookkeeping of the freeze: which slice of the recording loops.
struct FreezeState
{
    std::array<int, 2> readStart {};
    std::array<float, 2> readPos {};
    std::array<float, 2> loopLength {};
    bool active = false; // a loop is playing
    bool wasOn = false;  // the switch as the previous block saw it
};

// The freeze: while off it records its input; switched on it loops the most recent slice as long as
// the delay time, faded in and out over 5 ms at both ends of the slice, and crossfades between the
// input and the loop over 5 ms at each switch.
class FreezeLooper
{
public:
    using Smoother = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    static constexpr double fadeSeconds = 0.005;
    static constexpr float timeRampSeconds = 0.01f;

    struct Settings
    {
        bool on = false;
        std::array<float, 2> timeValue {};
        bool freeMode = false, slowMode = false;
        float bpm = 120.0f;
        double runningRate = 44100.0;
        float width = 0.5f;
    };

    // Samples of one 5 ms fade at a running rate.
    static int fadeLength (double runningRate) noexcept;

    // Recordings of recordingLength samples, a crossfade capture long enough at twice the device
    // rate (oversampling needs no new preparation) and time ramps counted at the device rate.
    void prepare (int recordingLength, double deviceRate);

    // Empties the recordings and switches the loop off; the time values glide on.
    void reset() noexcept;

    // Processes the first two channels in place.
    void process (juce::AudioBuffer<float>& buffer, const Settings& settings) noexcept;

    const FreezeState& state() const noexcept { return st; }
    int crossfadePosition() const noexcept { return crossfadePos; }
    int crossfadeSamples() const noexcept { return crossfadeLength; }
    int captureLength() const noexcept { return static_cast<int> (capture[0].size()); }
    int recordingLength() const noexcept { return recording[0].size(); }

private:
    float sliceLength (float timeValue, const Settings&, double samplesPerBeat) const noexcept;
    void startLoop (const Settings&, double samplesPerBeat) noexcept;
    void renderLoop (juce::AudioBuffer<float>&, int numSamples, const Settings&, double samplesPerBeat) noexcept;
    void record (const juce::AudioBuffer<float>&) noexcept;

    std::array<RecordedLine, 2> recording;
    FreezeState st;
    std::array<Smoother, 2> time;              // the loop's delay time values
    std::array<std::vector<float>, 2> capture; // input under the running crossfade
    int crossfadePos = 0, crossfadeLength = 0;
};
