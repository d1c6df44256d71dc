#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The panel's small bar sliders: the slider as its look-and-feel draws it, framed, with a
// level or speed marker or a caption on top.
class BorderedSlider : public juce::Slider
{
public:
    ~BorderedSlider() override;
    void paint (juce::Graphics& g) override;

    // Where paintMarker draws the bar at proportion p, with room for its antialiased edges;
    // the whole slider for a p that is not finite.
    juce::Rectangle<int> markerArea (float p) const;

protected:
    // Stores what places a marker, repainting only where the marker was and where it goes,
    // and only while it shows.
    void moveMarker (float& field, float value, bool shown, float (*position) (float));

    void paintFramed (juce::Graphics& g, float outlineThickness);
    // A full-height bar at proportion p (0..1) of the width the bar leaves free.
    void paintMarker (juce::Graphics& g, float p, juce::Colour colour);
    void paintCaption (juce::Graphics& g, const juce::String& caption);
};

// Gate threshold; its marker travels with the gate level and lights up while the level is
// under the threshold.
class GateSlider : public BorderedSlider
{
public:
    GateSlider();
    ~GateSlider() override;
    void paint (juce::Graphics& g) override;

    // Marker proportion of a level in dB: -40 dB and below 0, 0 dB and above 1.
    static float levelPosition (float levelDb);
    juce::Colour markerColour() const;
    // Moves the level marker, repainting only where it was and where it goes.
    void setLevel (float levelDb);

    float level = -60.0f;
    float threshold = 0.0f;
    bool showLevel = true;
};

// Wow-and-chorus speed; its marker swings side to side once per phase cycle.
class SpeedSlider : public BorderedSlider
{
public:
    SpeedSlider();
    ~SpeedSlider() override;
    void paint (juce::Graphics& g) override;

    static float swingPosition (float phase);
    // Moves the swinging marker, repainting only where it was and where it goes.
    void setPhase (float newPhase);

    float speed = 0.5f;
    float phase = 0.0f;
    bool showMarker = true;
};

class DelayWidthSlider : public BorderedSlider
{
public:
    ~DelayWidthSlider() override;
    void paint (juce::Graphics& g) override;
};

class SlewSlider : public BorderedSlider
{
public:
    ~SlewSlider() override;
    void paint (juce::Graphics& g) override;
};
