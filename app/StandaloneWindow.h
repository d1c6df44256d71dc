#pragma once

#include "app/AudioDeviceWatch.h"
#include "app/StandaloneContent.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_gui_extra/juce_gui_extra.h>

#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

#include <memory>

// The application's window: the processor's editor under a title bar with an options menu
// (audio settings, saving and loading the state, a reset), placed where it was last closed.
// The audio device opens once the window has first been painted: JUCE's holder of the device,
// which also restores the saved state and prepares the processor, then takes the processor.
class StandaloneWindow : public juce::DocumentWindow
{
public:
    // Shows the processor's editor; its saved state is restored already (restoreSavedState).
    StandaloneWindow (const juce::String& title, juce::PropertySet& settings, std::unique_ptr<juce::AudioProcessor>);
    ~StandaloneWindow() override;

    void closeButtonPressed() override;
    void resized() override;
    void paintOverChildren (juce::Graphics&) override;

    // Writes the processor's state into the settings, as the close does.
    void savePluginState();

    // The state the settings hold for the processor, as JUCE's holder saves it.
    static void restoreSavedState (juce::AudioProcessor&, const juce::PropertySet& settings);

private:
    juce::StandalonePluginHolder& openAudio();
    juce::AudioProcessor& processor() const;
    void showEditor();
    void showOptionsMenu();
    void resetToDefaultState();
    // JUCE's own load opens whatever file is chosen, a FIFO included: this reads only a regular
    // file no larger than a state can be, with JUCE's words.
    void askToLoadState();

    juce::PropertySet& settings;
    // Until the audio device opens and its holder takes the processor.
    std::unique_ptr<juce::AudioProcessor> processorBeforeAudio;
    std::unique_ptr<juce::StandalonePluginHolder> audio;
    std::unique_ptr<AudioDeviceWatch> deviceWatch;
    juce::Value inputMuted;
    juce::TextButton optionsButton { "Options" };
    EditorBoundsConstrainer constrainer { *this };
    bool audioOpenRequested = false;
};
