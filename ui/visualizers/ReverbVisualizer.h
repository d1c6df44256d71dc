#pragma once

#include "ui/visualizers/LfoPanel.h"

#include <initializer_list>

// Concentric rings whose spread follows the room size and whose inner rings appear as
// the mix grows, and the control surface of the reverb LFO.
class ReverbVisualizer : public LfoPanel
{
public:
    static constexpr int rings = 16;

    ReverbVisualizer();
    ~ReverbVisualizer() override = default;

    void setMix (float newMix);
    // The room size; the component's own setSize (width, height) stays reachable.
    void setSize (float newSize);
    using juce::Component::setSize;
    // Index 0 colours the even rings, any other index the odd ones.
    void setAccentColour (int index, juce::Colour colour);

    // Outer radius for a room size in a panel whose shorter side is `side` pixels.
    static float outerRadius (float size, float side) noexcept;
    // Weight 0..1 of ring j for a mix; rings at 0.001 or less are not drawn.
    static float ringWeight (int j, float mix) noexcept;

    juce::Colour markerColour = juce::Colours::white;

    void paint (juce::Graphics& g) override;

private:
    // The range rings of one size for one or more mixes.
    void drawRangeSets (juce::Graphics& g, float radius, std::initializer_list<float> mixes, float alpha) const;

    float mix = 0.0f;
    float size = 0.5f;
    juce::Colour accentColours[2] { juce::Colours::white, juce::Colours::white };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReverbVisualizer)
};
