#include "app/AudioDeviceWatch.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
const juce::String scriptedTypeName { "Scripted" }, scriptedDeviceName { "scripted device" };

// A device that does only what the test tells it: JUCE's JACK device, in the order its port
// update and the server's shutdown can meet, is played by closeUnderItsCallback.
class ScriptedDevice : public juce::AudioIODevice
{
public:
    explicit ScriptedDevice (int& openings) : juce::AudioIODevice (scriptedDeviceName, scriptedTypeName), opened (openings) {}
    ~ScriptedDevice() override { close(); }

    juce::StringArray getOutputChannelNames() override { return { "out 1", "out 2" }; }
    juce::StringArray getInputChannelNames() override { return {}; }
    juce::Array<double> getAvailableSampleRates() override { return { sampleRate }; }
    juce::Array<int> getAvailableBufferSizes() override { return { blockSize }; }
    int getDefaultBufferSize() override { return blockSize; }
    juce::String open (const juce::BigInteger&, const juce::BigInteger&, double, int) override
    {
        ++opened;
        isOpenNow = true;
        return {};
    }
    void close() override
    {
        stop();
        isOpenNow = false;
    }
    bool isOpen() override { return isOpenNow; }
    void start (juce::AudioIODeviceCallback* c) override
    {
        if (! isOpenNow || c == callback)
            return;
        stop();
        c->audioDeviceAboutToStart (this);
        callback = c;
    }
    void stop() override
    {
        if (auto* old = std::exchange (callback, nullptr))
            old->audioDeviceStopped();
    }
    bool isPlaying() override { return callback != nullptr; }
    juce::String getLastError() override { return {}; }
    int getCurrentBufferSizeSamples() override { return blockSize; }
    double getCurrentSampleRate() override { return sampleRate; }
    int getCurrentBitDepth() override { return 32; }
    juce::BigInteger getActiveOutputChannels() const override { return 3; }
    juce::BigInteger getActiveInputChannels() const override { return 0; }
    int getOutputLatencyInSamples() override { return 0; }
    int getInputLatencyInSamples() override { return 0; }

    // The port update stops and restarts the callback while the shutdown closes the device
    // under it; the server is gone, so no block ever comes again.
    void closeUnderItsCallback()
    {
        auto* c = callback;
        stop();
        isOpenNow = false;
        c->audioDeviceAboutToStart (this);
        callback = c;
    }

private:
    int& opened;
    bool isOpenNow = false;
    juce::AudioIODeviceCallback* callback = nullptr;
};

class ScriptedType : public juce::AudioIODeviceType
{
public:
    explicit ScriptedType (int& openings) : juce::AudioIODeviceType (scriptedTypeName), opened (openings) {}

    void scanForDevices() override {}
    juce::StringArray getDeviceNames (bool wantInputNames) const override
    {
        return wantInputNames ? juce::StringArray() : juce::StringArray (scriptedDeviceName);
    }
    int getDefaultDeviceIndex (bool) const override { return 0; }
    int getIndexOfDevice (juce::AudioIODevice* d, bool asInput) const override { return d != nullptr && ! asInput ? 0 : -1; }
    bool hasSeparateInputsAndOutputs() const override { return true; }
    juce::AudioIODevice* createDevice (const juce::String& outputName, const juce::String&) override
    {
        return outputName == scriptedDeviceName ? new ScriptedDevice (opened) : nullptr;
    }

private:
    int& opened;
};

// JUCE's JACK device can be closed by the server's death while its port update starts the
// callback again: the device then looks started but is closed. The watch must take it as lost
// and open it again, not wait for it as for a stalled server.
TEST (AudioDeviceWatch, aDeviceClosedUnderItsRestartedCallbackIsOpenedAgain)
{
    int openings = 0;
    juce::AudioDeviceManager devices;
    devices.addAudioDeviceType (std::make_unique<ScriptedType> (openings));
    devices.setCurrentAudioDeviceType (scriptedTypeName, false);
    juce::AudioDeviceManager::AudioDeviceSetup setup;
    setup.outputDeviceName = scriptedDeviceName;
    setup.sampleRate = sampleRate;
    setup.bufferSize = blockSize;
    ASSERT_TRUE (devices.setAudioDeviceSetup (setup, true).isEmpty());
    const int openingsBefore = openings;

    juce::Component window ("Vorlash");
    {
        AudioDeviceWatch watch (window, devices);
        auto* device = dynamic_cast<ScriptedDevice*> (devices.getCurrentAudioDevice());
        ASSERT_NE (device, nullptr);
        device->closeUnderItsCallback();

        EXPECT_TRUE (pumpMessagesUntil ([&] { return openings > openingsBefore; }, patientDeadlineMs));
        EXPECT_TRUE (window.getName().contains ("lost"));
        ASSERT_NE (devices.getCurrentAudioDevice(), nullptr);
        EXPECT_TRUE (devices.getCurrentAudioDevice()->isOpen());
    }
    devices.closeAudioDevice();
}
} // namespace
