#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

// Watches the application's audio device: when it goes away (the JACK server stopped) or stops
// calling back (a stalled server), the window's title says so; a lost device is opened again,
// once a second, until it is back. A device that never opened (no server at start) is opened as
// soon as it can be, with the set-up the settings asked for.
class AudioDeviceWatch : private juce::Timer
{
public:
    AudioDeviceWatch (juce::Component& window, juce::AudioDeviceManager&);
    ~AudioDeviceWatch() override;

private:
    // Sits among the device's callbacks, silent: counts the callbacks and notes on which thread
    // the device last stopped, for the message thread to read.
    class Probe : public juce::AudioIODeviceCallback
    {
    public:
        void audioDeviceIOCallbackWithContext (const float* const*, int, float* const* outputs, int numOutputs,
                                               int numSamples, const juce::AudioIODeviceCallbackContext&) override;
        void audioDeviceAboutToStart (juce::AudioIODevice*) override;
        void audioDeviceStopped() override;

        std::atomic<juce::uint64> callbacks { 0 };
        std::atomic<bool> running { false };
        // The thread that delivered the last stop (0 when it was none or cannot be told).
        std::atomic<juce::int64> stoppedOnThread { 0 };
    };

    void timerCallback() override;
    bool stalled();
    bool doneWithOldDevice();
    void reopen();

    juce::Component& window;
    juce::AudioDeviceManager& devices;
    const juce::String title;
    juce::AudioDeviceManager::AudioDeviceSetup wanted;
    Probe probe;
    juce::uint64 callbacksAtLastTick = 0;
};
