/*
 * Declares the SettingsOverlay::Host the settings screen calls. Each override forwards to the
 * BCAPE editor it holds by reference, so that editor has to outlive it.
 */
#pragma once

#include "ui/screens/SettingsOverlay.h"

class BCAPE;

// What the settings screen asks of the editor, answered from the editor's settings, frame
// sets, animations and window.
class EditorScreenHost : public SettingsOverlay::Host
{
public:
    explicit EditorScreenHost (BCAPE& editor);
    ~EditorScreenHost() override;

    AppSettings& settings() override;
    void saveSettings() override;
    juce::Image backdrop() override;
    void renewBackdrop() override;
    void repaintWindow() override;
    void showBackgroundFrames() override;
    void applyBackgroundVisibility() override;
    void showCanFrames() override;
    void applyCanVisibility() override;
    juce::Rectangle<int> windowRoom() override;
    void resizeWindow (int width, int height) override;
    void showTooltips (bool shown) override;
    void panic() override;
    void showSplash() override;
    void showBgAnimWarning() override;
    bool isUpdateCheckRunning() override;
    bool startUpdateCheck (UpdateResult) override;
    void closeSettings() override;

private:
    // Held by reference, not owned.
    BCAPE& editor;
};
