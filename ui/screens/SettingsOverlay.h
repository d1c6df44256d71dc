#pragma once

#include "ui/screens/ScreenPainting.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

struct AppSettings;
class DesktopOpener;

// The settings screen: look, window size, splash, patch navigation, update checks and
// tooltips, the program's folders, the version text, "!PANIC!" and three links. Every change
// takes effect and is saved at once; closing saves nothing.
class SettingsOverlay : public juce::Component
{
public:
    // What the screen asks of the window that holds it.
    struct Host
    {
        using UpdateResult = std::function<void (bool ok, bool updateAvailable, const juce::String& downloadAddress)>;

        virtual ~Host() = default;
        virtual AppSettings& settings() = 0;
        virtual void saveSettings() = 0;
        virtual juce::Image backdrop() = 0;
        virtual void renewBackdrop() = 0;
        virtual void repaintWindow() = 0;
        // The current theme's frames, decoded as the animation switch asks, handed to the
        // background animation with its position (also while the background is hidden).
        virtual void showBackgroundFrames() = 0;
        // The background animation shown exactly when the background is on, the logo otherwise.
        virtual void applyBackgroundVisibility() = 0;
        // The can frames handed to the can animation, which shows exactly when the can is on.
        virtual void showCanFrames() = 0;
        virtual void applyCanVisibility() = 0;
        // The space the window may take on its display.
        virtual juce::Rectangle<int> windowRoom() = 0;
        virtual void resizeWindow (int width, int height) = 0;
        virtual void showTooltips (bool shown) = 0;
        virtual void panic() = 0;
        virtual void showSplash() = 0;
        virtual void showBgAnimWarning() = 0;
        virtual bool isUpdateCheckRunning() = 0;
        // False, and no result, when a check is already running.
        virtual bool startUpdateCheck (UpdateResult) = 0;
        virtual void closeSettings() = 0;
    };

    static constexpr int panicFlashMs = 500;
    // Runs a step once the given milliseconds have passed; juce::Timer::callAfterDelay unless a
    // test keeps the clock.
    using DelayedStep = std::function<void (int milliseconds, std::function<void()> step)>;
    static constexpr std::array<float, 4> scaleFactors { 0.5f, 1.0f, 1.5f, 2.0f };

    SettingsOverlay (Host& host, DesktopOpener& opener);
    ~SettingsOverlay() override;

    // Brings every toggle and text in line with the settings; run on every opening.
    void refreshFromSettings();

    void setWindowScale (float factor);
    void setBackgroundAnimation();
    void checkForUpdates();
    void showUpdateCheckResult (bool ok, bool updateAvailable, const juce::String& downloadAddress);
    // A check this screen did not start (the start-up check) has ended: a button left
    // waiting for it becomes usable again.
    void updateCheckFinished();
    void setDelayedSteps (DelayedStep runLater);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Label styleLabel, windowSizeLabel, patchNavLabel, splashLabel, tooltipsLabel, filesLabel, updatesLabel;
    juce::TextButton bgButton, canButton, darkButton, lightButton, pbButton, canAnimButton, bgAnimButton, blurButton,
        splashEnableButton, splashViewButton, navFolderButton, navAllButton;
    juce::TextButton openPatchFolderButton, openSettingsFolderButton;
    juce::TextButton updateCheckButton, versionButton, startupCheckButton, size50Button, size100Button, size150Button,
        size200Button, tooltipsButton, panicButton, makerSiteLinkButton, communityLinkButton, personalSiteLinkButton;

    // The download address from the last check started here; emptied on every opening.
    juce::String updateUrl;

private:
    void buildButtons();
    void configureLinkButton (juce::TextButton&, const juce::String& text, const juce::String& address, const juce::String& tooltip);
    void lookChanged();
    void chooseTheme (int theme);
    void flashPanic();
    std::array<juce::TextButton*, 4> sizeButtons();

    Host& host;
    DesktopOpener& opener;
    DelayedStep runAfterDelay;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SettingsOverlay)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsOverlay)
};
