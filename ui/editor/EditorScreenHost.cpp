/*
 * Answers the settings screen's host requests by forwarding each one to the editor it is given.
 * The requests cover its settings and backdrop snapshot, the background and can frame sets and
 * animations, the window size, tooltips, the processor's panic, overlay screens and the update
 * check.
 */
#include "ui/editor/EditorScreenHost.h"

#include "ui/editor/BCAPE.h"

EditorScreenHost::EditorScreenHost (BCAPE& owner) : editor (owner) {}
EditorScreenHost::~EditorScreenHost() = default;

// The editor itself serves as the AppSettings.
AppSettings& EditorScreenHost::settings() { return editor; }
void EditorScreenHost::saveSettings() { editor.saveAppSettings(); }
// With blur off, the settings screen gets an invalid image instead of the snapshot.
juce::Image EditorScreenHost::backdrop() { return editor.blurEnabled ? editor.backdropImage : juce::Image(); }
void EditorScreenHost::renewBackdrop() { editor.makeBlurredSnapshot(); }
void EditorScreenHost::repaintWindow() { editor.repaint(); }

// The frames for the current theme are loaded before they are handed to the animation; the grask
// knob positions the animation only when background animation is on, otherwise it sits at 0.
void EditorScreenHost::showBackgroundFrames()
{
    editor.loadBackgroundFrames (editor.themeMode);
    editor.bgAnimation.setFrames (editor.backgroundFrames (editor.themeMode));
    editor.bgAnimation.setPosition (editor.bgAnimEnabled ? (float) editor.graskKnob.getValue() : 0.0f);
}

void EditorScreenHost::applyBackgroundVisibility()
{
    // The background animation and the logo are shown alternately.
    editor.bgAnimation.setVisible (editor.bgEnabled);
    editor.logoComponent.setVisible (! editor.bgEnabled);
}

void EditorScreenHost::showCanFrames()
{
    editor.loadCanFrames();
    editor.canAnimation.setFrames (editor.canFrames);
    editor.canAnimation.setPosition (editor.canAnimEnabled ? (float) editor.graskKnob.getValue() : 0.0f);
}

void EditorScreenHost::applyCanVisibility() { editor.canAnimation.setVisible (editor.canEnabled); }

juce::Rectangle<int> EditorScreenHost::windowRoom()
{
    // The display's work area less what the window around the editor takes (title bar, notices).
    auto* window = editor.getTopLevelComponent();
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (window->getScreenBounds());
    // When no display is found, the maximum window size is returned instead.
    if (display == nullptr)
        return { WindowSizing::maximumWidth, WindowSizing::maximumHeight };
    // The frame is what the top-level window adds around the editor: a 1920×1040 work area with a
    // 1000×740 window around a 1000×700 editor gives 1920×1000, centred.
    const auto frameWidth = window->getWidth() - editor.getWidth(), frameHeight = window->getHeight() - editor.getHeight();
    return display->userArea.withSizeKeepingCentre (display->userArea.getWidth() - frameWidth,
                                                    display->userArea.getHeight() - frameHeight);
}

void EditorScreenHost::resizeWindow (int width, int height) { editor.setSize (width, height); }
void EditorScreenHost::showTooltips (bool shown) { editor.setTooltipsEnabled (shown); }
void EditorScreenHost::panic() { editor.audioProcessor.panic(); }

void EditorScreenHost::showSplash() { editor.showScreen (editor.splashOverlay); }
void EditorScreenHost::showBgAnimWarning() { editor.showScreen (editor.bgAnimWarningOverlay); }
bool EditorScreenHost::isUpdateCheckRunning() { return editor.isUpdateCheckRunning(); }
bool EditorScreenHost::startUpdateCheck (UpdateResult result) { return editor.startUpdateCheck (std::move (result)); }

// Clears the flag the gear button toggles on, restores its alpha, hides the screen and repaints.
void EditorScreenHost::closeSettings()
{
    editor.settingsVisible = false;
    editor.settingsButton.setAlpha (1.0f);
    editor.settingsOverlay.setVisible (false);
    editor.repaint();
}
