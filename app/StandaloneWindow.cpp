/*
 * The window keeps the processor in processorBeforeAudio until openAudio runs, triggered by the
 * first paint or two seconds after construction, whichever comes first. openAudio hands the
 * processor to the next createPluginFilter and builds JUCE's holder of the device, which then owns
 * it, along with a watch on the device manager. processor() reads from whichever currently holds
 * it. Each menu choice opens the audio first, since the holder saves, loads and resets the state.
 * showEditor puts new content over the current processor, including after a reset.
 */
#include "app/StandaloneWindow.h"

#include "app/DisplaySync.h"
#include "app/PluginEntry.h"
#include "app/SavedSettingsCheck.h"
#include "engine/io/GuardedXml.h"
#include "engine/io/RegularFile.h"

#include <utility>

namespace
{
// The keys JUCE's holder of the audio device reads and writes in the same settings.
using SavedSettingsCheck::stateKey;
constexpr const char* inputMutedKey = "shouldMuteInput";
constexpr const char* windowXKey = "windowX";
constexpr const char* windowYKey = "windowY";
// A saved position is used only when both keys are set and neither equals this value, so a window
// closed at exactly x or y -100 opens centred.
constexpr int noPosition = -100;
// A window that is not painted (started minimised) gets its audio after this all the same.
constexpr int unpaintedAudioDelayMs = 2000;
constexpr int optionsButtonX = 8;
constexpr int optionsButtonY = 6;
constexpr int optionsButtonWidth = 60;
constexpr int optionsButtonTitleMargin = 8;

// Numbered from 1, because 0 is what the menu returns when it is dismissed.
enum MenuItem
{
    audioSettingsItem = 1,
    saveStateItem,
    loadStateItem,
    resetItem
};

bool mayFeedBack (const juce::AudioProcessor& processor)
{
    return processor.getMainBusNumInputChannels() > 0 && processor.getMainBusNumOutputChannels() > 0;
}
} // namespace

StandaloneWindow::StandaloneWindow (const juce::String& title, juce::PropertySet& s,
                                    std::unique_ptr<juce::AudioProcessor> processorToShow)
    : DocumentWindow (title,
                      juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId),
                      DocumentWindow::minimiseButton | DocumentWindow::closeButton),
      settings (s),
      processorBeforeAudio (std::move (processorToShow)),
      inputMuted (settings.getBoolValue (inputMutedKey, true))
{
    setConstrainer (&constrainer);
    // Passing false keeps the buttons on the right, leaving the left of the title bar for the
    // options button.
    setTitleBarButtonsRequired (DocumentWindow::minimiseButton | DocumentWindow::closeButton, false);
    // Component's own version makes the button a child of the window itself, over the title bar,
    // rather than of the content.
    Component::addAndMakeVisible (optionsButton);
    optionsButton.setTriggeredOnMouseDown (true);
    optionsButton.onClick = [this] { showOptionsMenu(); };

    showEditor();

    const auto& displays = juce::Desktop::getInstance().getDisplays();
    auto bounds = displays.getPrimaryDisplay()->userArea.withSizeKeepingCentre (getWidth(), getHeight());
    const juce::Point<int> saved { settings.getIntValue (windowXKey, noPosition), settings.getIntValue (windowYKey, noPosition) };
    if (saved.x != noPosition && saved.y != noPosition)
    {
        // Kept on the screen it was on, as much of it as fits.
        const auto screen = displays.getDisplayForRect (bounds.withPosition (saved))->userArea;
        // With a user area from x 0 to 1920 and an 800-wide window, a saved x of 1500 becomes
        // 1120. jmax keeps the upper bound at the screen's left edge for a window wider than the
        // screen.
        bounds.setPosition (juce::jlimit (screen.getX(), juce::jmax (screen.getX(), screen.getRight() - bounds.getWidth()), saved.x),
                            juce::jlimit (screen.getY(), juce::jmax (screen.getY(), screen.getBottom() - bounds.getHeight()), saved.y));
    }
    setBoundsConstrained (bounds);

    // openAudio does its work only once, so both this call and the one after the first paint may
    // safely run.
    juce::Timer::callAfterDelay (unpaintedAudioDelayMs, [window = SafePointer<StandaloneWindow> (this)]
    {
        if (window != nullptr)
            window->openAudio();
    });
}

StandaloneWindow::~StandaloneWindow()
{
    settings.setValue (windowXKey, getX());
    settings.setValue (windowYKey, getY());
    // The watch goes first, since it removes its callback from the holder's device manager. The
    // content, and with it the editor, is deleted while the holder still owns the processor, and
    // the constrainer forgets the content before that deletion.
    deviceWatch = nullptr;
    if (audio != nullptr)
        audio->stopPlaying();
    constrainer.setContent (nullptr);
    clearContentComponent();
    audio = nullptr;
}

void StandaloneWindow::closeButtonPressed()
{
    savePluginState();
    juce::JUCEApplicationBase::quit();
}

void StandaloneWindow::resized()
{
    DocumentWindow::resized();
    optionsButton.setBounds (optionsButtonX, optionsButtonY, optionsButtonWidth, getTitleBarHeight() - optionsButtonTitleMargin);
}

void StandaloneWindow::paintOverChildren (juce::Graphics&)
{
    // Only the first paint makes the request. The audio opens after the paint returns and its
    // drawing has reached the display server, because opening is a long task on the message
    // thread.
    if (std::exchange (audioOpenRequested, true))
        return;
    juce::MessageManager::callAsync ([window = SafePointer<StandaloneWindow> (this)]
    {
        if (window == nullptr)
            return;
        DisplaySync::waitForDrawing();
        window->openAudio();
    });
}

// An empty block, meaning a missing or undecodable state, leaves the processor as it was made.
void StandaloneWindow::restoreSavedState (juce::AudioProcessor& processor, const juce::PropertySet& settings)
{
    if (const auto state = SavedSettingsCheck::savedState (settings); state.getSize() > 0)
        processor.setStateInformation (state.getData(), (int) state.getSize());
}

void StandaloneWindow::savePluginState()
{
    // Before the audio opens nothing can have changed the state restored from the settings.
    if (audio != nullptr)
        audio->savePluginState();
}

juce::StandalonePluginHolder& StandaloneWindow::openAudio()
{
    if (audio == nullptr)
    {
        PluginEntry::handToNextCreation (std::move (processorBeforeAudio));
        audio = std::make_unique<juce::StandalonePluginHolder> (&settings, false);
        // The holder's mute value and the content's notice share inputMuted, which started from
        // the settings.
        audio->getMuteInputValue().referTo (inputMuted);
        deviceWatch = std::make_unique<AudioDeviceWatch> (*this, audio->deviceManager);
    }
    return *audio;
}

juce::AudioProcessor& StandaloneWindow::processor() const
{
    return audio != nullptr ? *audio->processor : *processorBeforeAudio;
}

void StandaloneWindow::showEditor()
{
    auto& shown = processor();
    // The content's settings button opens the audio first if it is not open yet.
    auto* content = new StandaloneContent (shown, inputMuted, mayFeedBack (shown), [this] { openAudio().showAudioSettingsDialog(); });
    constrainer.setContent (content);
    // Resizable before the content sizes the window: the resizing border that comes with it is
    // then added around the editor instead of taken out of it, which shrank the restored size.
    setResizable (shown.getActiveEditor()->isResizable(), false);
    setContentOwned (content, true);
}

void StandaloneWindow::showOptionsMenu()
{
    juce::PopupMenu menu;
    menu.addItem (audioSettingsItem, TRANS ("Audio/MIDI Settings..."));
    menu.addSeparator();
    menu.addItem (saveStateItem, TRANS ("Save current state..."));
    menu.addItem (loadStateItem, TRANS ("Load a saved state..."));
    menu.addSeparator();
    menu.addItem (resetItem, TRANS ("Reset to default state"));
    menu.showMenuAsync ({}, [window = SafePointer<StandaloneWindow> (this)] (int item)
    {
        if (window == nullptr || item == 0)
            return;
        auto& holder = window->openAudio();
        switch (item)
        {
            case audioSettingsItem: holder.showAudioSettingsDialog(); break;
            case saveStateItem: holder.askUserToSaveState(); break;
            case loadStateItem: window->askToLoadState(); break;
            case resetItem: window->resetToDefaultState(); break;
            default: break;
        }
    });
}

void StandaloneWindow::askToLoadState()
{
    auto& holder = openAudio();
    // Stored in the holder so the chooser stays alive while it is shown.
    holder.stateFileChooser = std::make_unique<juce::FileChooser> (TRANS ("Load a saved state"), holder.getLastFile(),
                                                                   juce::StandalonePluginHolder::getFilePatterns ({}));
    holder.stateFileChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                                          [window = SafePointer<StandaloneWindow> (this)] (const juce::FileChooser& chooser)
    {
        if (window == nullptr || window->audio == nullptr || chooser.getResult() == juce::File())
            return;
        auto& opened = *window->audio;
        opened.setLastFile (chooser);
        const auto read = RegularFile::readAll (chooser.getResult(), XmlFormats::processorState.maxBytes);
        if (read.status == RegularFile::Status::ok)
            opened.processor->setStateInformation (read.bytes.getData(), (int) read.bytes.getSize());
        else
            juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, TRANS ("Error whilst loading"),
                                                    TRANS ("Couldn't read from the specified file!"));
    });
}

// The editor is deleted before the processor it shows, and the constrainer drops its pointer
// before that. With the hand-over slot empty, createPlugin's processor is a new one. With the
// saved state removed, the settings hold no state until the next save.
void StandaloneWindow::resetToDefaultState()
{
    auto& holder = openAudio();
    holder.stopPlaying();
    constrainer.setContent (nullptr);
    clearContentComponent();
    holder.deletePlugin();
    settings.removeValue (stateKey);
    holder.createPlugin();
    showEditor();
    holder.startPlaying();
}
