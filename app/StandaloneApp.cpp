#include "app/PluginEntry.h"
#include "app/SavedSettingsCheck.h"
#include "app/StandaloneWindow.h"

namespace
{
constexpr int quitRetryMs = 100;

// The application: one window over the processor, with JUCE's settings file for the wrapper
// ("~/.config/<name>.settings": the window's place, the audio set-up, the processor's state).
class StandaloneApp : public juce::JUCEApplication
{
public:
    StandaloneApp()
    {
        juce::PropertiesFile::Options options;
        options.applicationName = getApplicationName();
        options.filenameSuffix = ".settings";
        options.folderName = "~/.config";
        properties.setStorageParameters (options);
    }

    const juce::String getApplicationName() override { return JucePlugin_Name; }
    const juce::String getApplicationVersion() override { return JucePlugin_VersionString; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted (const juce::String&) override {}

    void initialise (const juce::String&) override
    {
        SavedSettingsCheck::checkBeforeOpening (properties.getStorageParameters().getDefaultFile());
        auto& settings = *properties.getUserSettings();
        auto processor = juce::createPluginFilterOfType (juce::AudioProcessor::wrapperType_Standalone);
        // The saved state before the artwork decodes ahead: the can's frame follows the grask knob.
        StandaloneWindow::restoreSavedState (*processor, settings);
        PluginEntry::startEditorArtwork (*processor);
        window = std::make_unique<StandaloneWindow> (getApplicationName(), settings, std::move (processor));
        window->setVisible (true);
    }

    void shutdown() override
    {
        window = nullptr;
        properties.saveIfNeeded();
    }

    void systemRequestedQuit() override
    {
        if (window != nullptr)
            window->savePluginState();
        // An open dialog is asked to close first; the quit is tried again once it has.
        if (juce::ModalComponentManager::getInstance()->cancelAllModalComponents())
            juce::Timer::callAfterDelay (quitRetryMs, []
            {
                if (auto* app = juce::JUCEApplicationBase::getInstance())
                    app->systemRequestedQuit();
            });
        else
            quit();
    }

private:
    juce::ApplicationProperties properties;
    std::unique_ptr<StandaloneWindow> window;
};
} // namespace

// JUCE's start-up of the wrapper asks for the application through this.
juce::JUCEApplicationBase* juce_CreateApplication();
juce::JUCEApplicationBase* juce_CreateApplication() { return new StandaloneApp(); }
