/*
 * Wires the editor's overlay buttons and screen callbacks. Route, help and settings open, close or
 * dim one another. The splash, update and background-animation screens write settings back, save
 * them and refresh the settings screen so its toggles match.
 */
#include "ui/editor/BCAPE.h"

namespace
{
// Alpha of a button while its screen is open.
constexpr float dimmedButtonAlpha = 0.5f;
}

void BCAPE::setUpScreens()
{
    routeButton.onClick = [this]
    {
        // The snapshot is taken before opening, so the overlay's backdrop shows the current
        // window.
        makeBlurredSnapshot();
        chainOverlay.open();
        repaint();
    };

    helpOverlay.onPageChanged = [this] (int page)
    {
        helpPage = page;
        helpPageImages.page (page, getWidth(), getHeight());
        // Page 0 means help was closed, so the "?" button is undimmed again.
        if (page == 0)
            helpButton.setAlpha (1.0f);
        repaint();
    };
    helpButton.onClick = [this]
    {
        // Opening help first closes the settings screen.
        settingsHost.closeSettings();
        helpButton.setAlpha (dimmedButtonAlpha);
        helpOverlay.open();
    };

    settingsButton.onClick = [this]
    {
        // Any click on the gear dismisses help and undims "?", then toggles the settings screen: a
        // second click closes it.
        helpOverlay.dismiss();
        helpPage = 0;
        helpButton.setAlpha (1.0f);
        if (settingsVisible)
        {
            settingsHost.closeSettings();
            return;
        }
        settingsVisible = true;
        makeBlurredSnapshot();
        settingsButton.setAlpha (dimmedButtonAlpha);
        settingsOverlay.refreshFromSettings();
        settingsOverlay.toFront (true);
        settingsOverlay.setVisible (true);
        // Both buttons still act on the settings screen: the gear closes it, "?" closes it
        // and opens the help.
        settingsButton.toFront (false);
        helpButton.toFront (false);
        repaint();
    };

    // The settings screen may be open under these screens: its toggles follow what they change.
    splashOverlay.onClose = [this]
    {
        splashVisible = false;
        repaint();
    };
    splashOverlay.onDontShowAgain = [this]
    {
        splashEnabled = false;
        saveAppSettings();
        settingsOverlay.refreshFromSettings();
    };
    updateOverlay.onClose = [this] { repaint(); };
    updateOverlay.onDontCheck = [this]
    {
        checkUpdatesOnStartup = false;
        saveAppSettings();
        settingsOverlay.refreshFromSettings();
    };
    bgAnimWarningOverlay.onEnable = [this]
    {
        shownBgAnimWarning = true;
        bgAnimEnabled = true;
        // With the background shown, frames are loaded and displayed at once; otherwise they are
        // only loaded, ready for when it is turned on.
        if (bgEnabled)
            settingsHost.showBackgroundFrames();
        else
            loadBackgroundFrames (themeMode);
        makeBlurredSnapshot();
        settingsOverlay.refreshFromSettings();
        saveAppSettings();
    };
    bgAnimWarningOverlay.onClose = [this] { repaint(); };
}
