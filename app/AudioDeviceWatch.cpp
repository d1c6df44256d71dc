#include "app/AudioDeviceWatch.h"

namespace
{
constexpr int checkIntervalMs = 1000;
constexpr const char* lostSuffix = " - audio device lost, reconnecting";
} // namespace

AudioDeviceWatch::AudioDeviceWatch (juce::Component& w, juce::AudioDeviceManager& d)
    : window (w), devices (d), title (w.getName())
{
    startTimer (checkIntervalMs);
}

AudioDeviceWatch::~AudioDeviceWatch() { stopTimer(); }

void AudioDeviceWatch::timerCallback()
{
    auto* device = devices.getCurrentAudioDevice();
    if (device != nullptr && device->isOpen())
    {
        window.setName (title);
        lastWorking = devices.getAudioDeviceSetup();
        return;
    }
    window.setName (title + lostSuffix);
    if (lastWorking.outputDeviceName.isEmpty() && lastWorking.inputDeviceName.isEmpty())
        return;
    // JUCE keeps a closed device as the current one and takes an unchanged set-up as done;
    // a failed opening forgets the device names. So the closed device goes, and each try
    // starts from the last set-up that worked, with the device list read afresh.
    if (device != nullptr)
        devices.closeAudioDevice();
    if (auto* type = devices.getCurrentDeviceTypeObject())
        type->scanForDevices();
    devices.setAudioDeviceSetup (lastWorking, true);
}
