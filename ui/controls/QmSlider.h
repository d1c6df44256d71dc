#pragma once

#include "ui/controls/CachedLayer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

// The panel's rotary knob: a ring of dots lit up to the value, a pointer disc and triangle,
// an optional translucent pointer for the modulated value, and a value box under the knob
// that turns into an editable label on the first click.
class QmSlider : public juce::Slider,
                 public juce::Label::Listener
{
public:
    QmSlider();
    ~QmSlider() override;

    void setDotCount (int count);
    void setDotSize (float size);
    void setPointerSize (float size);
    void setTextScale (float scale);
    int getDotCount() const noexcept { return dotCount; }
    float getDotSize() const noexcept { return dotSize; }
    float getPointerSize() const noexcept { return pointerSize; }
    float getTextScale() const noexcept { return textScale; }

    // Shows and reads a 0..1 value as a whole percentage without a percent sign.
    void setShowPercent (bool on);
    void setValueToTextFunction (std::function<juce::String (double)> function);
    void setTextToValueFunction (std::function<double (juce::String)> function);

    void updateValueLabel();
    juce::Rectangle<int> getValueBoxBounds() const;
    juce::Label& getValueLabel() noexcept { return *valueLabel; }

    void drawKnob (juce::Graphics& g, int x, int y, int width, int height, float p, float start, float end);

    // A proportion clamped to 0..1, non-finite ones (an empty range, a NaN value) taken as 0.
    static float finiteProportion (double p);
    // Dots lit for a proportion p of the arc, 0..dots.
    static int litDotCount (int dots, float p);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void lookAndFeelChanged() override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void valueChanged() override;
    juce::String getTextFromValue (double value) override;

    void labelTextChanged (juce::Label* label) override;
    void editorShown (juce::Label*, juce::TextEditor&) override {}
    void editorHidden (juce::Label*, juce::TextEditor&) override {}

    juce::Colour ringStartColour { juce::Colours::white };
    juce::Colour ringEndColour { juce::Colours::white };

private:
    juce::Font valueFont() const;
    void copyTextBoxColoursToLabel();
    void applyTypedText (const juce::String& text);
    void setTypedValue (double value);

    std::function<juce::String (double)> valueToText;
    std::function<double (juce::String)> textToValue;
    bool percentMode = false;
    int dotCount = 36;
    float dotSize = 1.5f;
    float pointerSize = 1.0f;
    float rotaryStartAngle = -0.72f * juce::MathConstants<float>::pi;
    float rotaryEndAngle = 0.72f * juce::MathConstants<float>::pi;
    float textScale = 1.0f;
    std::unique_ptr<juce::Label> valueLabel;

    // One dot of the ring, painted at its place inside a small image.
    struct DotSprite
    {
        juce::Image image;
        juce::Point<int> origin;
        static DotSprite of (juce::Rectangle<float> dot, juce::Colour colour);
    };
    std::vector<DotSprite> litDots, unlitDots;
    juce::String dotSpriteKey;
    // Everything the ring of dots depends on but the lit count, and the same as a key.
    struct RingLook
    {
        int x, y, width, height;
        float unit;
        int dots;
        float dotSize, start, end;
        juce::Colour first, last, unlit;
        bool operator== (const RingLook&) const = default;
    };
    RingLook ringLook {};
    juce::String ringLookKey;
    CachedLayer ringLayer, valueBoxLayer;

public:
    bool clampValueBox = false;
    double modulatedValue = 0.0;
    bool showModulatedValue = false;

    // Shows or hides the translucent pointer at a modulated value, repainting only where it
    // was and where it goes, and nothing when neither changes.
    void setModulation (bool show, double value);
    // Where the translucent pointer is drawn; empty while it is hidden.
    juce::Rectangle<int> modulationMarkerArea();

private:
    // The ring's centre and radii for a knob drawn in the given area.
    struct KnobGeometry
    {
        float centreX, centreY, ringRadius, pointerRadius, unit;
        juce::Point<float> pointAt (float angle, float radius) const noexcept;
    };
    KnobGeometry geometry (int x, int y, int width, int height) const;
    float modulationAngle (float start, float end);

public:

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QmSlider)
};
