#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

// Watches the application's audio device: when it goes away (the JACK server stopped), the
// window's title says so and the device is opened again, once a second, until it is back.
class AudioDeviceWatch : private juce::Timer
{
public:
    AudioDeviceWatch (juce::Component& window, juce::AudioDeviceManager&);
    ~AudioDeviceWatch() override;

private:
    void timerCallback() override;

    juce::Component& window;
    juce::AudioDeviceManager& devices;
    const juce::String title;
    juce::AudioDeviceManager::AudioDeviceSetup lastWorking;
};
