/*
 * A V4 look for the file dialogs. It draws button, combo-box and label text in the monospace font,
 * sizing the first two from the component's height. It serves the embedded folder and file
 * pictures as drawables built on first request and owned by the look. applyDialogColourScheme is
 * separate from the class: it writes the palette into whatever look it is given.
 */
#include "ui/controls/FileDialogLookAndFeel.h"

#include "resources/EmbeddedAssets.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"

#include <utility>

namespace
{
// Button and combo text take a share of the component's height, capped at this: a 30-pixel button
// gets 0.6 × 30 = 18, cut to 16, while a 20-pixel button gets 12.
constexpr float maxFontHeight = 16.0f;
constexpr float buttonFontShare = 0.6f;
constexpr float comboBoxFontShare = 0.85f;
constexpr float labelFontHeight = 14.0f;

// Fills the cache slot once with a DrawableImage of the decoded bytes and returns the same pointer
// on every later call. The pointer lives only as long as the look that owns the slot.
const juce::Drawable* embeddedDrawable (std::unique_ptr<juce::Drawable>& cache, const char* data, int size)
{
    if (cache == nullptr)
    {
        auto drawable = std::make_unique<juce::DrawableImage>();
        // ImageCache::getFromMemory may return an image already cached for these bytes rather than
        // decoding them again.
        drawable->setImage (juce::ImageCache::getFromMemory (data, size));
        cache = std::move (drawable);
    }
    return cache.get();
}
} // namespace

FileDialogLookAndFeel::~FileDialogLookAndFeel() = default;

juce::Font FileDialogLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return monoFont (std::min (buttonFontShare * (float) buttonHeight, maxFontHeight));
}

juce::Font FileDialogLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    // A 20-pixel combo box gets 0.85 × 20 = 17, capped to 16.
    return monoFont (std::min (comboBoxFontShare * (float) box.getHeight(), maxFontHeight));
}

// Labels get a fixed height whatever their size.
juce::Font FileDialogLookAndFeel::getLabelFont (juce::Label&) { return monoFont (labelFontHeight); }

const juce::Drawable* FileDialogLookAndFeel::getDefaultFolderImage()
{
    // Each picture has its own member slot, so the folder and document images are built
    // independently.
    return embeddedDrawable (folderImage, EmbeddedAssets::folder_png, EmbeddedAssets::folder_pngSize);
}

const juce::Drawable* FileDialogLookAndFeel::getDefaultDocumentFileImage()
{
    return embeddedDrawable (documentImage, EmbeddedAssets::file_png, EmbeddedAssets::file_pngSize);
}

void applyDialogColourScheme (juce::LookAndFeel& lookAndFeel)
{
    // Pairs of colour id and palette colour. Each id appears once, so the order of the entries
    // does not matter.
    const std::pair<int, juce::Colour> scheme[] = {
        { juce::DirectoryContentsDisplayComponent::highlightColourId, accentBright },
        { juce::DirectoryContentsDisplayComponent::textColourId, textBright },
        { juce::DirectoryContentsDisplayComponent::highlightedTextColourId, textBright },
        { juce::FileBrowserComponent::currentPathBoxBackgroundColourId, bgRaised },
        { juce::FileBrowserComponent::currentPathBoxTextColourId, textBright },
        { juce::FileBrowserComponent::currentPathBoxArrowColourId, accentBright },
        { juce::FileBrowserComponent::filenameBoxBackgroundColourId, bgRaised },
        { juce::FileBrowserComponent::filenameBoxTextColourId, textBright },
        { juce::FileChooserDialogBox::titleTextColourId, textBright },
        { juce::ListBox::backgroundColourId, bgDark },
        { juce::ListBox::outlineColourId, bgMid },
        { juce::ListBox::textColourId, textBright },
        { juce::TextButton::buttonColourId, bgMid },
        { juce::TextButton::buttonOnColourId, bgMid },
        { juce::TextButton::textColourOffId, textBright },
        { juce::TextButton::textColourOnId, textBright },
        { juce::TextEditor::outlineColourId, accentDark },
        { juce::TextEditor::focusedOutlineColourId, accentBright },
        { juce::TextEditor::highlightColourId, accentBright },
        { juce::ComboBox::outlineColourId, accentDark },
        { juce::ComboBox::focusedOutlineColourId, accentBright },
        { juce::ComboBox::buttonColourId, bgMid },
        // The browser's path box is a combo box; without these it keeps JUCE's teal-grey.
        { juce::ComboBox::backgroundColourId, bgRaised },
        { juce::ComboBox::textColourId, textBright },
        { juce::ComboBox::arrowColourId, accentBright },
        { juce::TextEditor::backgroundColourId, bgRaised },
        { juce::TextEditor::textColourId, textBright },
        { juce::Label::textColourId, textBright },
        { juce::ScrollBar::thumbColourId, accentDark },
        { juce::ScrollBar::trackColourId, bgRaised },
        { juce::ScrollBar::backgroundColourId, bgDark },
        { juce::PopupMenu::backgroundColourId, bgDark },
        { juce::PopupMenu::textColourId, textBright },
        { juce::PopupMenu::highlightedBackgroundColourId, accentBright },
        { juce::PopupMenu::highlightedTextColourId, textBright },
        { juce::AlertWindow::backgroundColourId, bgDark },
        { juce::AlertWindow::textColourId, textBright },
        { juce::AlertWindow::outlineColourId, accentDark },
        { juce::DocumentWindow::textColourId, textBright },
    };
    // Colours are set on the look, not on components. JUCE uses them for any component drawn with
    // this look that has not set the same id itself.
    for (const auto& [id, colour] : scheme)
        lookAndFeel.setColour (id, colour);
}
