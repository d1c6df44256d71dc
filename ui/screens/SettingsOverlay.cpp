/*
 * Builds the settings overlay: labelled rows of buttons that write straight into the host's
 * settings, and then ask the host to save, repaint, resize or renew the backdrop.
 * refreshFromSettings rebuilds every toggle and label from the settings without firing handlers.
 * The update-check button keeps its state in its own text, which checkForUpdates,
 * showUpdateCheckResult and updateCheckFinished read and set. The panic flash uses the
 * delayed-step hook, and a click on the overlay itself closes it.
 */
#include "ui/screens/SettingsOverlay.h"

#include "services/AppFolders.h"
#include "services/AppVersion.h"
#include "ui/controls/Palette.h"
#include "ui/controls/QmButtonStyles.h"
#include "ui/editor/AppSettings.h"
#include "ui/screens/OpenerAlert.h"
#include "ui/screens/ScreenLinks.h"
#include "ui/screens/WindowScale.h"

namespace
{
// checkForUpdates compares the button text against these strings, so a change to one of them
// changes how a click is handled.
constexpr const char* checkText = "check for updates";
constexpr const char* checkingText = "checking for updates";
constexpr const char* failedText = "connection error";
constexpr const char* upToDateText = "up to date";
constexpr const char* getUpdateText = "get update";
constexpr const char* copiedText = "copied";

// Toggle look: bordered, on the raised background; `on` is the colour of the on state.
void makeToggle (juce::TextButton& b, const char* text, const char* tooltip, juce::Colour on = accentBright)
{
    QmButton::applyBorderedToggleStyle (b, bgRaised, on, textBright);
    b.setButtonText (text);
    b.setTooltip (tooltip);
}

// Action look: a bordered button with no toggle state, on the raised background.
void makeAction (juce::TextButton& b, const juce::String& text, const juce::String& tooltip)
{
    QmButton::applyBorderedStyle (b, bgRaised, textBright, accentBright);
    b.setButtonText (text);
    b.setTooltip (tooltip);
}
} // namespace

SettingsOverlay::SettingsOverlay (Host& owner, DesktopOpener& desktopOpener) : host (owner), opener (desktopOpener)
{
    // An empty step installs the default timer scheduler before any panic flash can need it.
    setDelayedSteps ({});
    const std::pair<juce::Label*, const char*> labels[] = {
        { &styleLabel, "style" }, { &windowSizeLabel, "window size" }, { &patchNavLabel, "patch prev / next" },
        { &splashLabel, "splash" }, { &tooltipsLabel, "tooltips" }, { &filesLabel, "files" }, { &updatesLabel, "updates" },
    };
    for (auto [label, text] : labels)
    {
        label->setText (text, juce::dontSendNotification);
        label->setColour (juce::Label::textColourId, textBright.withAlpha (0.6f));
        label->setJustificationType (juce::Justification::centred);
        addAndMakeVisible (label);
    }
    // Handlers are wired first; refreshFromSettings then sets the toggles without notification, so
    // building the overlay neither runs handlers nor saves.
    buildButtons();
    refreshFromSettings();
    setVisible (false);
}

SettingsOverlay::~SettingsOverlay() = default;

// Order 50, 100, 150, 200. buildButtons and refreshFromSettings index this together with
// scaleFactors (and sizeTips) by the same i.
std::array<juce::TextButton*, 4> SettingsOverlay::sizeButtons() { return { &size50Button, &size100Button, &size150Button, &size200Button }; }

void SettingsOverlay::buildButtons()
{
    // Handlers capture s by reference and write it directly; saved is a shorthand for storing the
    // settings afterwards.
    auto& s = host.settings();
    auto saved = [this] { host.saveSettings(); };

    makeToggle (bgButton, "bg", "Toggle background image");
    // Frames are loaded only when the background is turned on, while the visibility is applied
    // both ways. lookChanged then renews the backdrop, repaints and saves.
    bgButton.onClick = [this, &s]
    {
        s.bgEnabled = bgButton.getToggleState();
        if (s.bgEnabled)
            host.showBackgroundFrames();
        host.applyBackgroundVisibility();
        lookChanged();
    };
    makeToggle (canButton, "can", "Toggle canvas background");
    canButton.onClick = [this, &s]
    {
        s.canEnabled = canButton.getToggleState();
        if (s.canEnabled)
            host.showCanFrames();
        host.applyCanVisibility();
        lookChanged();
    };
    makeToggle (darkButton, "dark", "Dark theme", accentDark);
    makeToggle (lightButton, "light", "Light theme", accentDark);
    makeToggle (pbButton, "pb", "Pink blue theme", accentDark);
    // Themes are numbered 0 dark, 1 light and 2 pink blue, matching the themeMode checks in
    // refreshFromSettings.
    darkButton.onClick = [this] { chooseTheme (0); };
    lightButton.onClick = [this] { chooseTheme (1); };
    pbButton.onClick = [this] { chooseTheme (2); };
    makeToggle (canAnimButton, "can anim", "Animate can");
    // The can frames are refreshed only while the can is shown. The backdrop is renewed and the
    // settings saved either way.
    canAnimButton.onClick = [this, &s]
    {
        s.canAnimEnabled = canAnimButton.getToggleState();
        if (s.canEnabled)
        {
            host.showCanFrames();
            host.repaintWindow();
        }
        host.renewBackdrop();
        host.saveSettings();
    };
    makeToggle (bgAnimButton, "bg anim", "Animate background image");
    bgAnimButton.onClick = [this] { setBackgroundAnimation(); };
    makeToggle (blurButton, "blur", "Toggle background blur");
    blurButton.onClick = [this, &s]
    {
        // A click that leaves the toggle matching the stored setting does nothing. The backdrop is
        // renewed only when blur turns on; turning it off only repaints.
        if (blurButton.getToggleState() == s.blurEnabled)
            return;
        s.blurEnabled = blurButton.getToggleState();
        host.saveSettings();
        if (s.blurEnabled)
            host.renewBackdrop();
        host.repaintWindow();
        repaint();
    };

    const char* const sizeTips[] = { "Resize window to 50%", "Resize window to 100%", "Resize window to 150%", "Resize window to 200%" };
    for (size_t i = 0; i < scaleFactors.size(); ++i)
    {
        auto* b = sizeButtons()[i];
        makeAction (*b, WindowScale::buttonText (scaleFactors[i], false), sizeTips[i]);
        // i is captured by value, so each button keeps its own factor.
        b->onClick = [this, i] { setWindowScale (scaleFactors[i]); };
    }

    makeToggle (splashEnableButton, "enable", "Show splash screen on startup");
    splashEnableButton.onClick = [this, &s, saved] { s.splashEnabled = splashEnableButton.getToggleState(); saved(); };
    makeAction (splashViewButton, "view", "Preview the splash screen");
    splashViewButton.onClick = [this] { host.showSplash(); };

    makeToggle (navFolderButton, "folder", "Navigate patch folder only");
    makeToggle (navAllButton, "all", "Navigate all patches");
    // navScope true means the current folder only. Both toggles are set here so that exactly one
    // is ever on, whichever is clicked.
    auto chooseScope = [this, &s] (bool folderOnly)
    {
        s.navScope = folderOnly;
        navFolderButton.setToggleState (folderOnly, juce::dontSendNotification);
        navAllButton.setToggleState (! folderOnly, juce::dontSendNotification);
        host.saveSettings();
    };
    navFolderButton.onClick = [chooseScope] { chooseScope (true); };
    navAllButton.onClick = [chooseScope] { chooseScope (false); };

    makeAction (openPatchFolderButton, "patches", "Open patch folder in file manager");
    openPatchFolderButton.setName ("open patch location");
    openPatchFolderButton.onClick = [this] { OpenerAlert::openFolder (opener, AppFolders::patchFolder()); };
    makeAction (openSettingsFolderButton, "quenmoor", "Open Quenmoor folder in file manager");
    openSettingsFolderButton.setName ("open quenmoor location");
    openSettingsFolderButton.onClick = [this] { OpenerAlert::openFolder (opener, AppFolders::makerFolder()); };

    makeAction (updateCheckButton, checkText, "Check for plugin updates");
    updateCheckButton.onClick = [this] { checkForUpdates(); };
    makeAction (versionButton, AppVersion::label(), "Click to copy version info to clipboard");
    versionButton.setName ("version:platform");
    // The current text is copied, and the label then reads "copied" until refreshFromSettings puts
    // the version label back.
    versionButton.onClick = [this]
    {
        juce::SystemClipboard::copyTextToClipboard (versionButton.getButtonText());
        versionButton.setButtonText (copiedText);
    };
    makeToggle (startupCheckButton, "startup check", "Check for updates on startup");
    startupCheckButton.onClick = [this, &s, saved] { s.checkUpdatesOnStartup = startupCheckButton.getToggleState(); saved(); };
    makeToggle (tooltipsButton, "show", "Toggle tooltip visibility");
    tooltipsButton.onClick = [this, &s, saved]
    {
        s.tooltipsEnabled = tooltipsButton.getToggleState();
        host.showTooltips (s.tooltipsEnabled);
        saved();
    };
    makeAction (panicButton, "!PANIC!", "Reset all audio processing (panic)");
    panicButton.onClick = [this] { flashPanic(); };

    // The link buttons are not in this list; configureLinkButton adds them itself.
    for (auto* b : { &bgButton, &canButton, &darkButton, &lightButton, &pbButton, &canAnimButton, &bgAnimButton, &blurButton,
                     &size50Button, &size100Button, &size150Button, &size200Button, &splashEnableButton, &splashViewButton,
                     &navFolderButton, &navAllButton, &openPatchFolderButton, &openSettingsFolderButton, &updateCheckButton,
                     &versionButton, &startupCheckButton, &tooltipsButton, &panicButton })
        addAndMakeVisible (b);

    const auto visit = [] (const juce::String& domain) { return "Visit " + domain; };
    configureLinkButton (makerSiteLinkButton, ScreenLinks::makerSiteDomain, ScreenLinks::makerSiteAddress, visit (ScreenLinks::makerSiteDomain));
    configureLinkButton (communityLinkButton, "discord", ScreenLinks::communityAddress, "Join the Quenmoor Discord");
    configureLinkButton (personalSiteLinkButton, ScreenLinks::personalSiteDomain, ScreenLinks::personalSiteAddress,
                         visit (ScreenLinks::personalSiteDomain));
}

void SettingsOverlay::configureLinkButton (juce::TextButton& b, const juce::String& text, const juce::String& address,
                                           const juce::String& tooltip)
{
    makeAction (b, text, tooltip);
    // The address is captured by value. A failure to open it shows the shared alert from
    // OpenerAlert.
    b.onClick = [this, address] { OpenerAlert::openAddress (opener, address); };
    addAndMakeVisible (b);
}

// Brings every control in line with the settings. Toggles change without notification, so no
// handler runs and nothing is saved.
void SettingsOverlay::refreshFromSettings()
{
    const auto& s = host.settings();
    const std::pair<juce::Button*, bool> toggles[] = {
        { &bgButton, s.bgEnabled }, { &canButton, s.canEnabled }, { &darkButton, s.themeMode == 0 },
        { &lightButton, s.themeMode == 1 }, { &pbButton, s.themeMode == 2 }, { &canAnimButton, s.canAnimEnabled },
        { &bgAnimButton, s.bgAnimEnabled }, { &blurButton, s.blurEnabled }, { &splashEnableButton, s.splashEnabled },
        { &navFolderButton, s.navScope }, { &navAllButton, ! s.navScope }, { &startupCheckButton, s.checkUpdatesOnStartup },
        { &tooltipsButton, s.tooltipsEnabled },
    };
    for (auto [button, on] : toggles)
        button->setToggleState (on, juce::dontSendNotification);

    // Puts back a colour that a panic flash may have left.
    panicButton.setColour (juce::TextButton::buttonColourId, bgRaised);
    // A check still running keeps the button disabled; its result re-enables it.
    const bool checking = host.isUpdateCheckRunning();
    updateCheckButton.setButtonText (checking ? checkingText : checkText);
    updateCheckButton.setEnabled (! checking);
    // A stored update address and any earlier result text are dropped. A finished "get update"
    // therefore becomes "check for updates" again, unless a check is still running.
    updateUrl.clear();
    versionButton.setButtonText (AppVersion::label());

    // The size buttons are relabelled for the room available now, so a size that would be clamped
    // shows that in its text.
    const auto room = host.windowRoom();
    for (size_t i = 0; i < scaleFactors.size(); ++i)
    {
        const auto choice = WindowScale::forFactor (scaleFactors[i], room);
        sizeButtons()[i]->setButtonText (WindowScale::buttonText (scaleFactors[i], choice.clamped));
    }
}

void SettingsOverlay::lookChanged()
{
    // The steps shared by look changes: new backdrop, a window repaint, then a save.
    host.renewBackdrop();
    host.repaintWindow();
    host.saveSettings();
}

void SettingsOverlay::chooseTheme (int theme)
{
    // All three theme toggles are set by hand so the clicked one stays on and the others go off.
    // The background frames are then reloaded for the new theme.
    host.settings().themeMode = theme;
    darkButton.setToggleState (theme == 0, juce::dontSendNotification);
    lightButton.setToggleState (theme == 1, juce::dontSendNotification);
    pbButton.setToggleState (theme == 2, juce::dontSendNotification);
    host.showBackgroundFrames();
    lookChanged();
}

void SettingsOverlay::setBackgroundAnimation()
{
    auto& s = host.settings();
    // The first time animation is turned on before the warning has been shown, the click is undone
    // and the warning shown instead. The setting is not changed or saved on that path.
    if (bgAnimButton.getToggleState() && ! s.shownBgAnimWarning)
    {
        bgAnimButton.setToggleState (false, juce::dontSendNotification);
        host.showBgAnimWarning();
        return;
    }
    s.bgAnimEnabled = bgAnimButton.getToggleState();
    // Frames are reloaded only while the background is shown; the backdrop and the save happen
    // either way.
    if (s.bgEnabled)
    {
        host.showBackgroundFrames();
        host.repaintWindow();
    }
    host.renewBackdrop();
    host.saveSettings();
}

void SettingsOverlay::setWindowScale (float factor)
{
    // forFactor fits the factor to the room the window has. The resulting size is saved before the
    // window is resized, so the stored size and the window match.
    const auto choice = WindowScale::forFactor (factor, host.windowRoom());
    auto& s = host.settings();
    s.windowWidth = choice.width;
    s.windowHeight = choice.height;
    host.saveSettings();
    host.resizeWindow (choice.width, choice.height);
}

void SettingsOverlay::checkForUpdates()
{
    const auto text = updateCheckButton.getButtonText();
    // "get update" with a stored address opens that address instead of checking again.
    if (text == getUpdateText && updateUrl.isNotEmpty())
    {
        OpenerAlert::openAddress (opener, updateUrl);
        return;
    }
    // Clicks are ignored while a check runs or after it found nothing new. Any other text, such as
    // "connection error", starts a new check.
    if (text == checkingText || text == upToDateText)
        return;

    juce::WeakReference<SettingsOverlay> screen (this);
    // The callback holds a weak reference, so a result that arrives after the overlay is gone is
    // dropped.
    const bool started = host.startUpdateCheck ([screen] (bool ok, bool available, const juce::String& address)
                                                {
                                                    if (auto* s = screen.get())
                                                        s->showUpdateCheckResult (ok, available, address);
                                                });
    // When the host does not start a check, the button keeps its text and stays enabled.
    if (started)
    {
        updateCheckButton.setButtonText (checkingText);
        updateCheckButton.setEnabled (false);
    }
}

void SettingsOverlay::showUpdateCheckResult (bool ok, bool available, const juce::String& address)
{
    // A failed check shows "connection error" and re-enables the button, so the next click
    // retries.
    if (! ok)
        updateCheckButton.setButtonText (failedText);
    else if (available)
    {
        updateUrl = address;
        updateCheckButton.setButtonText (getUpdateText);
    }
    else
        updateCheckButton.setButtonText (upToDateText);
    updateCheckButton.setEnabled (true);
}

void SettingsOverlay::updateCheckFinished()
{
    // Only a button still reading "checking" while the host reports no running check goes back to
    // "check for updates". Any shown result is left alone.
    if (updateCheckButton.getButtonText() == checkingText && ! host.isUpdateCheckRunning())
    {
        updateCheckButton.setButtonText (checkText);
        updateCheckButton.setEnabled (true);
    }
}

void SettingsOverlay::setDelayedSteps (DelayedStep runLater)
{
    // An empty step falls back to juce::Timer::callAfterDelay, and any other step replaces it; the
    // step is called with a delay in milliseconds and the work to run.
    runAfterDelay = runLater ? std::move (runLater)
                             : [] (int ms, std::function<void()> step) { juce::Timer::callAfterDelay (ms, std::move (step)); };
}

void SettingsOverlay::flashPanic()
{
    // Panics first, then lights the button. After panicFlashMs the colour goes back, but only if
    // the overlay still exists and still has a parent.
    host.panic();
    panicButton.setColour (juce::TextButton::buttonColourId, accentBright);
    juce::Component::SafePointer<SettingsOverlay> screen (this);
    runAfterDelay (panicFlashMs, [screen]
                   {
                       if (screen != nullptr && screen->getParentComponent() != nullptr)
                           screen->panicButton.setColour (juce::TextButton::buttonColourId, bgRaised);
                   });
}

// Only clicks on the overlay's own area reach this, not clicks on its buttons, and each of them
// closes the settings.
void SettingsOverlay::mouseDown (const juce::MouseEvent&) { host.closeSettings(); }
