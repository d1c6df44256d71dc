#include "app/AudioDeviceWatch.h"

#if defined(JUCE_LINUX)
 #include <sys/syscall.h>
 #include <unistd.h>
#endif

namespace
{
constexpr int checkIntervalMs = 1000;
constexpr const char* lostSuffix = " - audio device lost, reconnecting";

juce::int64 currentThreadNumber()
{
#if defined(JUCE_LINUX)
    return static_cast<juce::int64> (::syscall (SYS_gettid));
#else
    return 0;
#endif
}

// The set-up JUCE's device manager was asked for, read as it reads it from the saved settings.
juce::AudioDeviceManager::AudioDeviceSetup setupFrom (const juce::XmlElement* xml, juce::AudioDeviceManager::AudioDeviceSetup setup)
{
    if (xml == nullptr)
        return setup;
    const auto both = xml->getStringAttribute ("audioDeviceName");
    setup.inputDeviceName = both.isNotEmpty() ? both : xml->getStringAttribute ("audioInputDeviceName");
    setup.outputDeviceName = both.isNotEmpty() ? both : xml->getStringAttribute ("audioOutputDeviceName");
    setup.bufferSize = xml->getIntAttribute ("audioDeviceBufferSize", setup.bufferSize);
    setup.sampleRate = xml->getDoubleAttribute ("audioDeviceRate", setup.sampleRate);
    setup.inputChannels.parseString (xml->getStringAttribute ("audioDeviceInChans", "11"), 2);
    setup.outputChannels.parseString (xml->getStringAttribute ("audioDeviceOutChans", "11"), 2);
    setup.useDefaultInputChannels = ! xml->hasAttribute ("audioDeviceInChans");
    setup.useDefaultOutputChannels = ! xml->hasAttribute ("audioDeviceOutChans");
    return setup;
}
} // namespace

void AudioDeviceWatch::Probe::audioDeviceIOCallbackWithContext (const float* const*, int, float* const* outputs, int numOutputs,
                                                                int numSamples, const juce::AudioIODeviceCallbackContext&)
{
    // The device manager adds this output to the processor's.
    for (int channel = 0; channel < numOutputs; ++channel)
        if (outputs[channel] != nullptr)
            juce::FloatVectorOperations::clear (outputs[channel], numSamples);
    callbacks.fetch_add (1, std::memory_order_relaxed);
}

void AudioDeviceWatch::Probe::audioDeviceAboutToStart (juce::AudioIODevice*)
{
    stoppedOnThread.store (0, std::memory_order_relaxed);
    running.store (true, std::memory_order_release);
}

void AudioDeviceWatch::Probe::audioDeviceStopped()
{
    const bool fromAudioThread = ! juce::MessageManager::existsAndIsCurrentThread();
    stoppedOnThread.store (fromAudioThread ? currentThreadNumber() : 0, std::memory_order_relaxed);
    running.store (false, std::memory_order_release);
}

AudioDeviceWatch::AudioDeviceWatch (juce::Component& w, juce::AudioDeviceManager& d)
    : window (w), devices (d), title (w.getName())
{
    wanted = setupFrom (devices.createStateXml().get(), devices.getAudioDeviceSetup());
    devices.addAudioCallback (&probe);
    startTimer (checkIntervalMs);
}

AudioDeviceWatch::~AudioDeviceWatch()
{
    stopTimer();
    devices.removeAudioCallback (&probe);
}

bool AudioDeviceWatch::stalled()
{
    const auto now = probe.callbacks.load (std::memory_order_relaxed);
    return std::exchange (callbacksAtLastTick, now) == now;
}

// A device lost under JUCE's feet is closed on the thread that saw it go (JACK's, for a server
// that died) and told its callbacks so just before its last step: the message thread deletes it
// only once that thread has ended, so JUCE is never still inside the device it deletes.
bool AudioDeviceWatch::doneWithOldDevice()
{
    auto thread = probe.stoppedOnThread.load (std::memory_order_relaxed);
    if (thread != 0 && juce::File ("/proc/self/task/" + juce::String (thread)).exists())
        return false;
    // Forgotten once ended, so that a later thread given the same number is not waited for.
    probe.stoppedOnThread.compare_exchange_strong (thread, 0, std::memory_order_relaxed);
    return true;
}

void AudioDeviceWatch::timerCallback()
{
    auto* device = devices.getCurrentAudioDevice();
    // JUCE's port update on the message thread can hand the callback back to a JACK device that
    // JACK's thread is closing for a server that died, so the callbacks alone may say it runs:
    // a device that is no longer open is lost, not stalled.
    const bool running = device != nullptr && device->isOpen() && probe.running.load (std::memory_order_acquire);
    if (running && ! stalled())
    {
        window.setName (title);
        wanted = devices.getAudioDeviceSetup();
        return;
    }
    window.setName (title + lostSuffix);
    // A stalled device may come back by itself; closing it would wait on the stalled server.
    if (running || ! doneWithOldDevice())
        return;
    reopen();
}

void AudioDeviceWatch::reopen()
{
    if (wanted.outputDeviceName.isEmpty() && wanted.inputDeviceName.isEmpty())
        return;
    // JUCE keeps a closed device as the current one and takes an unchanged set-up as done;
    // a failed opening forgets the device names. So the closed device goes, and each try
    // starts from the wanted set-up, with the device list read afresh.
    if (devices.getCurrentAudioDevice() != nullptr)
        devices.closeAudioDevice();
    if (auto* type = devices.getCurrentDeviceTypeObject())
        type->scanForDevices();
    devices.setAudioDeviceSetup (wanted, true);
}
