#pragma once

#include "ui/controls/CachedLayer.h"
#include "ui/controls/KeptWithComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace QmButton
{
// The text of every button style: JUCE's default share of the button height, capped at the
// default's 16 px in the 1280 x 960 window and scaled with the window, never below the
// legible height. It is centred over the whole height, and the side margins give way before
// the text is squeezed, so the legible height still fits a small button.
class TextLookAndFeel : public juce::LookAndFeel_V4
{
public:
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

protected:
    // A button's background and text, each painted once into a picture and copied while what
    // it shows stays the same: every button over a repainted area is painted again, and its
    // shapes and glyphs cost far more than the copy.
    struct Faces
    {
        CachedLayer background, text;
    };
    Faces& facesOf (juce::Button& button) { return keptWith<Faces> (button, facesKey); }

private:
    const juce::Identifier facesKey = ownersKey (this, "qmButtonFaces");
};

// A flat fill in the button's current colour with a bgMid frame; hover and press are not shown.
class BorderedLookAndFeel : public TextLookAndFeel
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background,
                               bool highlighted, bool down) override;
};

// The same as a pill, or a circle on a square button.
class RoundedLookAndFeel : public TextLookAndFeel
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background,
                               bool highlighted, bool down) override;
};

// A circle of 60 % of the shorter side, centred; a button wider than 1.6 times its height
// shows no background at all.
class CompactRoundedLookAndFeel : public TextLookAndFeel
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background,
                               bool highlighted, bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

    // The circle's bounds inside a button of the given size.
    static juce::Rectangle<float> circleBounds (juce::Rectangle<float> buttonBounds);
};
} // namespace QmButton
