#include "app/AudioDeviceWatch.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

#include <memory>
#include <utility>

namespace
{
constexpr int checkIntervalMs = 1000;
constexpr const char* lostSuffix = " - audio device lost, reconnecting";

class Watch : public juce::Timer, public juce::DeletedAtShutdown
{
public:
    Watch() { startTimer (checkIntervalMs); }
    ~Watch() override { stopTimer(); }

    void timerCallback() override
    {
        auto* window = findWindow();
        if (window == nullptr)
            return;
        if (title.isEmpty())
            title = window->getName();
        auto& devices = window->getPluginHolder()->deviceManager;
        auto* device = devices.getCurrentAudioDevice();
        if (device != nullptr && device->isOpen())
        {
            window->setName (title);
            lastWorking = devices.getAudioDeviceSetup();
            return;
        }
        window->setName (title + lostSuffix);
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

private:
    static juce::StandaloneFilterWindow* findWindow()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* window = dynamic_cast<juce::StandaloneFilterWindow*> (desktop.getComponent (i)))
                return window;
        return nullptr;
    }

    juce::String title;
    juce::AudioDeviceManager::AudioDeviceSetup lastWorking;
};
} // namespace

void AudioDeviceWatch::start()
{
    static bool started = false;
    if (! std::exchange (started, true))
        new Watch();
}
