#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The patch dialogs' look: monospace text and the embedded folder and document images.
class FileDialogLookAndFeel : public juce::LookAndFeel_V4
{
public:
    ~FileDialogLookAndFeel() override;

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    const juce::Drawable* getDefaultFolderImage() override;
    const juce::Drawable* getDefaultDocumentFileImage() override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    juce::Font getLabelFont (juce::Label&) override;

private:
    // Decoded on first request, then shared by every row of the browser.
    std::unique_ptr<juce::Drawable> folderImage, documentImage;
};

// The palette colours of the dialogs' browser, path box, buttons, text boxes, menus and alerts.
void applyDialogColourScheme (juce::LookAndFeel& lookAndFeel);
