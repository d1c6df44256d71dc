/*
 * Puts full-window screens on top and runs update checks, the one at startup reporting back only
 * while the editor still exists.
 */
#include "ui/editor/BCAPE.h"

void BCAPE::showScreen (juce::Component& screen)
{
    // A screen is added as a child only once; later calls just resize it and bring it forward.
    if (screen.getParentComponent() != this)
        addChildComponent (screen);
    screen.setBounds (getLocalBounds());
    screen.toFront (true);
    screen.setVisible (true);
}

bool BCAPE::startUpdateCheck (UpdateChecker::Callback callback)
{
    // A check already running refuses a second one and returns false.
    if (updateChecker.isRunning())
        return false;
    UpdateChecker::Options options;
    options.baseAddress = updateBaseAddress;
    options.makerHost = updateMakerHost;
    updateChecker.setOptions (options);
    return updateChecker.start (std::move (callback));
}

bool BCAPE::isUpdateCheckRunning() const noexcept { return updateChecker.isRunning(); }

void BCAPE::startStartupUpdateCheck()
{
    // The SafePointer turns null if the editor is deleted, so a late result is dropped.
    juce::Component::SafePointer<BCAPE> editor (this);
    startUpdateCheck ([editor] (bool ok, bool available, const juce::String& address)
                      {
                          if (editor != nullptr)
                              editor->startupUpdateCheckEnded (ok, available, address);
                      });
}

void BCAPE::startupUpdateCheckEnded (bool ok, bool updateAvailable, const juce::String& downloadAddress)
{
    // The settings screen may have been opened meanwhile, its button waiting for this check.
    settingsOverlay.updateCheckFinished();
    // A failed check, or one finding no update, shows nothing beyond releasing the settings
    // button.
    if (! ok || ! updateAvailable)
        return;
    makeBlurredSnapshot();
    updateOverlay.downloadUrl = downloadAddress;
    updateOverlay.getUpdateButton.setVisible (true);
    showScreen (updateOverlay);
}
