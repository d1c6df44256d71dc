/*
 * Lays the editor out on each resize. A sizing rule decides whether to post a deferred resize to a
 * snapped size and whether to save the stored size. The layout then uses the snapped size: screens
 * fill the window, controls get the bounds EditorLayout computes for the height, and captions get
 * fonts scaled to it.
 */
#include "ui/editor/BCAPE.h"

#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"
#include "ui/editor/EditorLayout.h"

namespace
{
// Labels take the font, text editors restyle all their text, and a caption naming any other kind
// of control, or none, is skipped.
void setCaptionFonts (const BCAPE& editor)
{
    for (const auto& caption : EditorLayout::captionFonts())
    {
        const juce::Font font (legibleTextHeight (vh (caption.heightVh)), caption.bold ? juce::Font::bold : juce::Font::plain);
        auto* control = editor.findControl (caption.memberName);
        if (auto* label = dynamic_cast<juce::Label*> (control))
            label->setFont (font);
        else if (auto* text = dynamic_cast<juce::TextEditor*> (control))
            text->applyFontToAllText (font, true);
    }
}
} // namespace

void BCAPE::resized()
{
    WindowSizing::Size stored { windowWidth, windowHeight };
    // The rule is given the current size, the stored size (which it may change), the time, and
    // whether a mouse button is down.
    const auto decision = resizeRule.onResized ({ getWidth(), getHeight() }, stored, juce::Time::getMillisecondCounterHiRes(),
                                                juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown());
    // The snapped size is posted as a message rather than applied inside resized itself.
    if (decision.postResize)
        (new WindowSizing::DeferredResizeMessage (*this, decision.snapped))->post();
    // onResized may have changed the stored size; it is copied back before being saved.
    if (decision.saveSettings)
    {
        windowWidth = stored.width;
        windowHeight = stored.height;
        saveAppSettings();
    }

    // The layout follows the snapped size, even before the posted resize has taken effect.
    setLayoutSize (decision.snapped.width, decision.snapped.height);
    for (auto* screen : screens())
        screen->setBounds (getLocalBounds());
    // Bounds are placed for the current height; a member name that finds no control is skipped.
    for (const auto& placed : EditorLayout::place (getHeight()))
        if (auto* control = findControl (placed.memberName))
            control->setBounds (placed.bounds);
    for (size_t i = 0; i < delayLeftStepButtons.size(); ++i)
    {
        delayLeftStepButtons[i].setButtonText (EditorLayout::delayStepLabels[i]);
        delayRightStepButtons[i].setButtonText (EditorLayout::delayStepLabels[i]);
    }

    outputScope.setCurveColour (0, accentBright);
    outputScope.setCurveColour (1, accentDark);
    outputScope.setBorderColour (bgMid);
    outputScope.setSwapAxes (true);
    outputScope.setShowGrid (false);
    outputScope.setShowBorder (false);

    setCaptionFonts (*this);
    // Page 0 means no help page is open; otherwise that page's images are redrawn for the new
    // size.
    if (helpPage != 0)
        helpPageImages.page (helpPage, getWidth(), getHeight());
}
