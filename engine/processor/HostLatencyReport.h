#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <atomic>

// Tells the host of the processor's latency from the message thread. setLatencySamples and
// updateHostDisplay take JUCE's listener lock and call every listener there and then, so the
// audio thread only notes the latency here. A timer collects it rather than an AsyncUpdater,
// whose message posting takes the message queue's lock.
class HostLatencyReport : private juce::Timer
{
public:
    explicit HostLatencyReport (juce::AudioProcessor&);
    ~HostLatencyReport() override;

    // Audio thread: the latency to report, with the parameter and program information.
    void note (int samples) noexcept { pending.store (samples, std::memory_order_release); }

    // Message thread: reports a noted latency now (the timer does so within a tick).
    void deliver();

private:
    static constexpr int nothingNoted = -1;
    static constexpr int tickMilliseconds = 20;

    void timerCallback() override { deliver(); }

    juce::AudioProcessor& processor;
    std::atomic<int> pending { nothingNoted };
};
