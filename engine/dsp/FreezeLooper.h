#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <array>
#include <vector>

// Bookkeeping of the freeze: where recording goes and which slice of the recording loops.
struct FreezeState
{
    std::array<int, 2> writePos {};
    std::array<int, 2> readStart {};
    std::array<float, 2> readPos {};
    std::array<float, 2> loopLength {};
    bool active = false; // a loop is playing
    bool wasOn = false;  // the switch as the previous block saw it
};

// The freeze: while off it records its input; switched on it loops the most recent slice as long as
// the delay time, faded in and out over 5 ms at both ends of the slice, and crossfades between the
// input and the loop over 5 ms at each switch. It works on memory its owner keeps.
class FreezeLooper
{
public:
    using Smoother = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    static constexpr double fadeSeconds = 0.005;

    struct Memory
    {
        std::array<std::vector<float>*, 2> recording;
        FreezeState& state;
        std::array<Smoother*, 2> time;     // the loop's delay time values, 10 ms ramps
        std::array<std::vector<float>*, 2> capture; // input under the running crossfade; holds a whole crossfade
        int& crossfadePos;
        int& crossfadeLength;
    };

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

    explicit FreezeLooper (Memory memory) noexcept : m (memory) {}

    // Processes the first two channels in place.
    void process (juce::AudioBuffer<float>& buffer, const Settings& settings) noexcept;

private:
    float sliceLength (float timeValue, const Settings&, double samplesPerBeat) const noexcept;
    void startLoop (const Settings&, double samplesPerBeat) noexcept;
    void renderLoop (juce::AudioBuffer<float>&, int numSamples, const Settings&, double samplesPerBeat) noexcept;
    void record (const juce::AudioBuffer<float>&) noexcept;

    Memory m;
};
